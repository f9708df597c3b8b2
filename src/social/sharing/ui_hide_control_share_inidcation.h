#pragma once

#include "social/sharing/ui_base_share_indication.h"

namespace bw {

class Button;

// An indication that also hides the button named by "control" for as long as it shows, or with "turnOff"
// disables it.
class UIHideControlShareInidcation : public UIBaseShareIndication {
 public:
  void StartShare() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnShareAnimationEnds(bool result) override;
  void OfferControl(bool offered) const;

  Ref<Button> _control;
  bool _turnOff = false;
};

}  // namespace bw
