/*
 * Keeps the free coins button in step with whether a video is on offer, and shows the reward once
 * one has been earned. The offer is polled from OnUpdate and also checked as soon as a video
 * reports its result.
 */
#include "ui/map/map_free_coins.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "platform/network.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "shop/ads/ad_window_controller.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

constexpr int FRAMES_BETWEEN_CHECKS = 200;

void OnFreeCoinsButtonPressed() {
  if (GetNetwork().IsReachable()) {
    WindowsController::GetInstance()
        .ShowWindow<AdWindowController>(WindowType::Ad)
        ->Init(AdRewardResults::Coins);
  } else {
    InfoWindow::ShowNoInternet();
  }
}

// Videos can be watched for other rewards too, so only a successful one for coins opens the window
// here.
void OnAdRewardTaken(AdRewardResults results, bool success) {
  if (success && results == AdRewardResults::Coins)
    RewardWindow::Show(RewardData(GameConstants::AD_REWARD, false));
}

}  // namespace

void MapFreeCoins::Bind(Binder& bind) {
  bind.Child(FreeCoinsButton, "FreeCoins");
}

void MapFreeCoins::OnEnable() {
  AdHelper& ads = *AppController::GetInstance().AdHelper;
  Listen(FreeCoinsButton->OnClick, OnFreeCoinsButtonPressed);
  Listen(ads.OnVideoAdsAward, OnAdRewardTaken);
  Listen(ads.OnVideoResult, [this](bool) { ChangeFreeCoinsButtonVisibilityNow(); });
}

void MapFreeCoins::OnUpdate() {
  // The count starts at 0, so the first update checks at once. It is then set to 200, which skips
  // 200 updates and checks on the next.
  if (_framesToNextCheck-- > 0) return;
  _framesToNextCheck = FRAMES_BETWEEN_CHECKS;
  ChangeFreeCoinsButtonVisibilityNow();
}

void MapFreeCoins::ChangeFreeCoinsButtonVisibilityNow() const {
  FreeCoinsButton->SetActive(UserDataHolder::CanShowAdVideoForFreeCoins());
}

}  // namespace bw
