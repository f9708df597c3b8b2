/*
 * Holds the reward kind and the callback from Init until the button is pressed, so Init has to
 * come before the first press.
 */
#pragma once

#include "shop/ads/ad_helper.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Text;

// Offers a video for a reward.
class AdWindowController : public WindowWithCloseButton {
 public:
  void Init(AdRewardResults results, AdHelper::AwardCallback award = {});

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void OnAdButtonPressed();

  Ref<Button> AdButton;
  Ref<Text> _coins;
  AdRewardResults _results = AdRewardResults::Coins;
  AdHelper::AwardCallback _award;
};

}  // namespace bw
