/*
 * Turns pointer events into clicks and draws the press animation. Pressing and releasing only
 * record a state and the moment it changed; Depth works the animation out from these two whenever
 * Restyle asks, so nothing has to be advanced per frame. A click on an interactable button raises
 * the shared audible event first, unless the button is silent, and then calls Click.
 */
#include "engine/widgets/button.h"

#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/tween/easing.h"

namespace bw {
namespace {

constexpr float PRESS_SECONDS = 0.06f;
constexpr float RELEASE_SECONDS = 0.45f;
constexpr float PRESSED_SHADE = 0.1f;
constexpr Color DIMMED{0.68f, 0.68f, 0.68f, 1};

struct ButtonEvents {
  Event<> audibleClick;
};

}  // namespace

Event<>& Button::OnAudibleClick() {
  return GameLocal<ButtonEvents>().audibleClick;
}

void Button::Bind(Binder& bind) {
  bind.Read(_interactable, "interactable");
  bind.Read(_dip, "dip");
  bind.Read(_silent, "silent");
  bind.ReadChoice(_disabledLook, "disabledLook", {"dim", "grey", "same"});
}

void Button::OnCreate() {
  GetNode().hitArea = true;
}

void Button::OnDisable() {
  _isPressed = false;
  // Puts the last change further back than RELEASE_SECONDS, so a button enabled again starts at
  // rest instead of finishing its spring.
  _changeTime = -1;
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!_interactable) return;
  if (!_silent) OnAudibleClick().Raise();
  Click();
}

void Button::SetPressed(bool pressed) {
  // A pointer exit after a pointer up must not restart the release spring.
  if (pressed == _isPressed) return;
  _isPressed = pressed;
  _changeTime = Time::UnscaledSinceStart();
}

// From 0 at rest to 1 held down; a little below 0 while it springs back.
float Button::Depth() const {
  const auto elapsed = static_cast<float>(Time::UnscaledSinceStart() - _changeTime);
  if (_isPressed) return Ease(Easing::OutQuad, Clamp01(elapsed / PRESS_SECONDS));
  return elapsed < RELEASE_SECONDS ? 1 - Ease(Easing::OutElastic, elapsed / RELEASE_SECONDS) : 0;
}

void Button::Restyle(Canvas& canvas) {
  if (!_interactable && _disabledLook == DisabledLook::Dim) canvas.Tint(DIMMED);
  if (!_interactable && _disabledLook == DisabledLook::Grey) canvas.TurnGrey();
  const float depth = Depth();
  if (depth == 0 || _dip == 0) return;
  // Held fully down with a dip of 0.08, it is drawn at scale 0.92 and light 0.9. A depth below 0
  // makes it slightly larger than normal, but the clamp keeps the light at 1.
  canvas.Scale(1 - _dip * depth);
  const float light = 1 - PRESSED_SHADE * Clamp01(depth);
  canvas.Tint({light, light, light, 1});
}

}  // namespace bw
