/*
 * Passes the start and the outcome of a sync to the animator as a single integer and leaves the
 * display to it.
 */
#include "ui/map/sync_indicator.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace bw {
namespace {

constexpr const char* SYNC_STATE_KEY = "sync_state";
// The animator's transitions must use these same numbers.
enum SyncState { Running = 1, Succeeded = 2, Failed = 3 };

}  // namespace

void SyncIndicator::Bind(Binder& bind) {
  bind.Own(MainAnimator);
}

void SyncIndicator::ShowIndicator() {
  MainAnimator->SetInteger(SYNC_STATE_KEY, Running);
}

void SyncIndicator::HideIndicator(bool result) {
  MainAnimator->SetInteger(SYNC_STATE_KEY, result ? Succeeded : Failed);
}

}  // namespace bw
