#pragma once

#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "shop/purchase_type.h"
#include "shop/sale_docking.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class BankPurchaseSection;
class OfferCountdown;

// Sells the seasonal offer. Between its dates the offer is on for a day and off for a day in turn, and a
// purchase puts it away for a day. All its times are local.
class ActionFarmersMarketWindow : public WindowWithCloseButton {
 public:
  static constexpr std::string_view CURRENT_SEASON_OFFER_ID = "new_year_2020";
  // Seconds.
  static constexpr int ACTIVE_TIME = 86400;
  static constexpr int COMMON_TIMEOUT = 86400;
  static constexpr int TIMEOUT_AFTER_PURCHASE = 86400;

  static bool CheckCanShowOffer();
  // Also notes that this offer has been seen.
  static bool IsNeedRefreshFirstTimeOffer();
  static void SetFirstTimeOffer(DateTime date);
  static void StartPeriodIfDue();

  // The callback runs after the window has closed, for whatever reason.
  void Init(SaleDocking checkpoint, Action callback = {});
  void OnButtonClosePressed() override { CloseWindow(); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void Buy(PurchaseType type);
  void CloseWindow();

  std::vector<Ref<BankPurchaseSection>> _offers;
  Ref<OfferCountdown> _countdown;
  SaleDocking _checkpoint = SaleDocking::ClickInterface;
  Action _callback;
};

}  // namespace bw
