/*
 * Shows growth by laying two pictures over each other and crossfading from the previous stage to
 * the new one. SetValue either puts the new picture up at once or leaves the change to
 * StartAnimation. On both paths Blend sets the two opacities, which add up to 1.
 */
#include "events/flower/flower_view.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"

namespace bw {
namespace {

constexpr float FADE_TIME = 1;
constexpr int LAST_STAGE = 5;

// A schedule with more checkpoints than pictures keeps showing the full-grown flower.
std::string PictureOf(int stage) {
  return Format("flower_{0}", std::clamp(stage, 0, LAST_STAGE));
}

}  // namespace

void FlowerView::Bind(Binder& bind) {
  bind.Own(_animator);
  bind.Child(_flowerSprite, "Current");
  bind.Child(_fadedSprite, "Faded");
}

void FlowerView::SetValue(int newValue, bool animated, Action callback) {
  _flowerSprite->SetPicture(PictureOf(newValue));
  if (animated) return StartAnimation(newValue, std::move(callback));
  Blend(1);
  CallOnce(callback);
}

void FlowerView::StartAnimation(int newValue, Action callback) {
  // Stage 0 has no stage before it: PictureOf clamps -1 to 0, so the same picture fades into
  // itself.
  _fadedSprite->SetPicture(PictureOf(newValue - 1));
  // The new picture is already set, so it has to be hidden before the tween begins.
  Blend(0);
  _animator->Play("grow");
  SoundManager::PlayClip("effects/crop_harvest");
  Tween::Number(*this, 0, 1, FADE_TIME, [this](float share) {
    Blend(share);
  }).OnComplete(std::move(callback));
}

void FlowerView::Blend(float share) {
  _flowerSprite->GetNode().alpha = share;
  _fadedSprite->GetNode().alpha = 1 - share;
}

}  // namespace bw
