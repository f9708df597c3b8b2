/*
 * Keeps a control out of use while a share is going on. The control is offered on creation,
 * withdrawn before the base indication starts and offered again after the base has dealt with the
 * end of the animation.
 */
#include "social/sharing/ui_hide_control_share_inidcation.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"

namespace bw {

void UIHideControlShareInidcation::Bind(Binder& bind) {
  UIBaseShareIndication::Bind(bind);
  std::string control;
  bind.Read(control, "control");
  bind.Anywhere(_control, control);
  bind.Read(_turnOff, "turnOff");
}

void UIHideControlShareInidcation::OnCreate() {
  UIBaseShareIndication::OnCreate();
  OfferControl(true);
}

void UIHideControlShareInidcation::StartShare() {
  OfferControl(false);
  UIBaseShareIndication::StartShare();
}

void UIHideControlShareInidcation::OnShareAnimationEnds(bool result) {
  UIBaseShareIndication::OnShareAnimationEnds(result);
  // A listener may have closed the window and taken the control with it.
  if (_control) OfferControl(true);
}

void UIHideControlShareInidcation::OfferControl(bool offered) const {
  // With the flag set the control keeps its place on screen and just stops answering.
  if (_turnOff) return _control->SetInteractable(offered);
  _control->SetActive(offered);
}

}  // namespace bw
