/*
 * Moves the pin a step each frame while a target is set. A new StartMove replaces both the target
 * and the waiting callback.
 */
#include "ui/map/active_level_indicator.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"

namespace bw {

void ActiveLevelIndicator::Bind(Binder& bind) {
  bind.Child(levelNumberText, "Label");
}

void ActiveLevelIndicator::StartMove(Vec2 target, Action callback) {
  _target = target;
  _callback = std::move(callback);
}

void ActiveLevelIndicator::SetLevelNumber(std::string text) {
  levelNumberText->SetText(std::move(text));
}

void ActiveLevelIndicator::OnUpdate() {
  if (!_target) return;
  Vec2& position = GetNode().position;
  // A frame of 1/60 second moves it 5 units.
  position = MoveTowards(position, *_target, SPEED * Time::Delta());
  if (position != *_target) return;
  // Cleared first, so that the callback finds the pin at rest.
  _target.reset();
  CallOnce(_callback);
}

}  // namespace bw
