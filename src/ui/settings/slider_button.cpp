/*
 * Runs a switch whose state flips on the press while its knob catches up over the following
 * frames. OnPressed raises the event and starts the slide, and OnUpdate moves the knob and changes
 * the background once it arrives.
 */
#include "ui/settings/slider_button.h"

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace bw {

void SliderButton::Bind(Binder& bind) {
  bind.Own(button);
  bind.Own(background);
  bind.Child(slider, "Knob");
  bind.Read(backSpriteOn, "pictureOn");
  bind.Read(backSpriteOff, "pictureOff");
  bind.Read(positionOn, "positionOn");
  bind.Read(positionOff, "positionOff");
  bind.Read(sliderSpeed, "speed");
}

void SliderButton::OnEnable() {
  Listen(button->OnClick, &SliderButton::OnPressed);
}

// Puts the knob straight in place, with no slide and no event.
void SliderButton::Init(bool defaultState) {
  _isSwitchedOn = defaultState;
  slider->position = TargetPosition();
  RefreshGraphics();
}

void SliderButton::OnPressed() {
  if (isAnimatePlaying) return;
  isAnimatePlaying = true;
  _isSwitchedOn = !_isSwitchedOn;
  OnSettingChange.Raise(_isSwitchedOn);
}

void SliderButton::OnUpdate() {
  if (!isAnimatePlaying) return;
  // Within one unit counts as arrived, so the knob may rest slightly short of its target.
  if (Distance(slider->position, TargetPosition()) > 1) {
    slider->position = MoveTowards(slider->position, TargetPosition(), sliderSpeed * Time::Delta());
    return;
  }
  isAnimatePlaying = false;
  RefreshGraphics();
}

void SliderButton::RefreshGraphics() {
  background->SetPicture(_isSwitchedOn ? backSpriteOn : backSpriteOff);
}

}  // namespace bw
