/*
 * Offers the video and forwards the player's consent. Init stores the reward kind and the
 * callback, and a press hands both to AdHelper once the network is reachable.
 */
#include "shop/ads/ad_window_controller.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/network.h"
#include "progress/game_constants.h"
#include "ui/windows/info_window.h"

namespace bw {

void AdWindowController::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(AdButton, "Watch");
  bind.Child(_coins, "Prize/Amount");
}

void AdWindowController::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(AdButton->OnClick, &AdWindowController::OnAdButtonPressed);
}

void AdWindowController::Init(AdRewardResults results, AdHelper::AwardCallback award) {
  _results = results;
  _award = std::move(award);
  _coins->SetText(results == AdRewardResults::Coins ? Format("+{0}", GameConstants::AD_REWARD) : "");
}

void AdWindowController::OnAdButtonPressed() {
  if (!GetNetwork().IsReachable()) {
    // Offline the window stays open and keeps its callback, so the press can be repeated.
    InfoWindow::ShowNoInternet();
    return;
  }
  // Hidden at once, because a second press would show another video with a callback that has
  // already been moved away.
  AdButton->SetActive(false);
  OnWindowClose();
  AppController::GetInstance().AdHelper->ShowVideoAd(_results, std::move(_award));
}

}  // namespace bw
