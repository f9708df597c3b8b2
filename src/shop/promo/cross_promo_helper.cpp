/*
 * Decides whether the promo window may appear, opens it, and handles its download button.
 * ShowCrossPromo doesn't ask IsCanShowPromo itself, so the caller must do it first.
 */
#include "shop/promo/cross_promo_helper.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"
#include "shop/promo/cross_promo_window.h"
#include "shop/promo/install_check_helper.h"
#include "ui/rewards/reward_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

std::string PackageId() {
  return GetSettings().GetString("crossPromo.packageId");
}

void OpenStorePage() {
  const std::string store = GetSettings().GetString("crossPromo.storeUrl");
  if (store.empty() || !GetDevice().OpenLink(store + "/store/apps/details?id=" + EscapeUrl(PackageId()))) {
    Log::Warning("Kelpford's store page is unavailable");
  }
}

}  // namespace

bool CrossPromoHelper::IsCanShowPromo() {
  if (InstallCheckHelper::IsAppInstalled(PackageId())) return false;
  // Strictly more than 24 hours: after exactly 24 the answer is still no, after 24.5 it is yes.
  return (GetClock().UtcNow() - UserDataHolder::CrossPromoLastShowDateTime()).TotalHours() > HOURS_TIMEOUT;
}

void CrossPromoHelper::ShowCrossPromo() {
  WindowsController::GetInstance().ShowWindow<CrossPromoWindow>(WindowType::CrossPromo)->Init();
  UserDataHolder::ConsumeCrossPromoWindowShow();
}

void CrossPromoHelper::CrossPromoButtonClicked() {
  // The reward doesn't depend on whether the store page opens; when there is none to give, only
  // the page is opened.
  if (const auto reward = UserDataHolder::ConsumeCrossPromoClick()) RewardWindow::Show(*reward);
  OpenStorePage();
}

}  // namespace bw
