/*
 * Shows at most one of three icons and blinks the result from OnUpdate by changing its alpha.
 * _blinking is both the icon being animated and the sign that an animation is running.
 */
#include "social/sharing/ui_base_share_indication.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {
namespace {

constexpr int REPEATS = 2;
constexpr float ALPHA_SPEED = 2;

}  // namespace

void UIBaseShareIndication::Bind(Binder& bind) {
  bind.Child(_progressGroup, "Progress");
  bind.Child(_success, "Success");
  bind.Child(_failed, "Failed");
}

void UIBaseShareIndication::OnCreate() {
  HideAll();
}

void UIBaseShareIndication::StartShare() {
  HideAll();
  _progressGroup->SetActive(true);
}

void UIBaseShareIndication::OnShareFinished(bool result) {
  HideAll();
  _blinking = result ? _success : _failed;
  _blinking->alpha = 1;
  _blinking->SetActive(true);
  _animationCounter = 0;
}

void UIBaseShareIndication::OnShareFinished(const Ref<UIBaseShareIndication>& indication, bool result) {
  if (indication) return indication->OnShareFinished(result);
  Log::Info("Shared Indication failure! OK network maybe? It was a success: " + ToText(result));
}

void UIBaseShareIndication::OnUpdate() {
  if (!_blinking) return;
  float& alpha = _blinking->alpha;
  // At a speed of 2 a full fade takes half a second. A blink is counted when the icon is fully
  // visible again, so the run ends on a bright icon.
  if (_addAlpha ? alpha < 1 : alpha > 0) {
    alpha = Clamp01(alpha + (_addAlpha ? ALPHA_SPEED : -ALPHA_SPEED) * Time::Delta());
  } else if (_addAlpha && ++_animationCounter == REPEATS) {
    // The comparison is made before the call, which clears _blinking.
    OnShareAnimationEnds(_blinking == _success);
  } else {
    _addAlpha = !_addAlpha;
  }
}

void UIBaseShareIndication::OnShareAnimationEnds(bool result) {
  // Hiding comes first, so a listener that starts another share from the event doesn't have its
  // progress icon hidden again.
  HideAll();
  FireOnShareAnimationFinished(result);
}

void UIBaseShareIndication::HideAll() {
  _blinking = nullptr;
  for (const auto& part : {_progressGroup, _success, _failed}) part->SetActive(false);
}

}  // namespace bw
