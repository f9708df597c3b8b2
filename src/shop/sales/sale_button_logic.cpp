/*
 * Keeps the map's sale button in step with the offers. Each change of the timers runs
 * ShowSpecialButton, which asks SaleDataHolder what is due and then shows, redraws or hides the
 * button. _buttonStatus and _kindOfButton remember what was last decided, so an unchanged button
 * gets only a new time. Reading that time can itself end the newbie pack.
 */
#include "shop/sales/sale_button_logic.h"

#include "app/text/lang_manager.h"
#include "app/time/timer_helper.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "shop/sales/action_farmers_market_window.h"
#include "shop/sales/sale_data_holder.h"
#include "shop/sales/sale_offer.h"
#include "shop/sales/sale_window.h"

namespace bw {

namespace {

std::string GetDiscountText() {
  // Goes by the payment group: group 2 gives "60%" and group 4 gives "40%". A group outside the
  // table gets the newbie pack, and so no text.
  const SaleOffer& offer = SaleOffer::Of(SaleDataHolder::PlayerPaymentGroup());
  return std::string(offer.product == PurchaseType::GameStarterPack ? "" : offer.discount);
}

void OpenOffer() {
  if (SaleDataHolder::CanShowNewbiePack()) SaleWindow::Show(SaleWindow::NEWBIE_PACK, "", true);
  // Does nothing while the newbie pack is due, since CanShowPacksSale then answers Nothing.
  SaleDataHolder::TryShowSaleWindow(true);
}

}  // namespace

void SaleButtonLogic::Bind(Binder& bind) {
  bind.Child(_saleButtonC, "Sale");
  bind.Child(_button, "Sale");
}

void SaleButtonLogic::OnEnable() {
  HideButton();
  Listen(_button->OnClick, OpenOffer);
  Listen(UserDataHolder::OnTimersChanged, &SaleButtonLogic::ShowSpecialButton);
}

void SaleButtonLogic::ShowSpecialButton() {
  if (ActionFarmersMarketWindow::CheckCanShowOffer()) return HideButton();
  // Comes before the checks below: if the newbie pack has just run out, this ends it and hides the
  // button, and they already see it expired.
  if (_buttonStatus) _saleButtonC->ChangeTime(OnTimerChangedGetTime());
  if (SaleDataHolder::CanShowNewbiePack()) {
    if (!_buttonStatus) ShowButton(KindOfButton::Starter);
    return;
  }
  switch (SaleDataHolder::CanShowPacksSale()) {
    case SaleDataHolder::ShowDecision::Season:
      _kindOfButton = KindOfButton::Season;
      _buttonStatus = false;
      return;
    case SaleDataHolder::ShowDecision::Pack:
      return ShowButton(KindOfButton::Pack);
    case SaleDataHolder::ShowDecision::Nothing:
      return HideButton();
  }
}

// A button that changes its kind is drawn again: its art and badge belong to the kind.
void SaleButtonLogic::ShowButton(KindOfButton kind) {
  if (_buttonStatus && _kindOfButton == kind) return;
  _kindOfButton = kind;
  _buttonStatus = true;
  _saleButtonC->SetActive(true);
  // The kind must be set by now, as the timer's text depends on it. If the newbie pack proves to
  // be over, getting the text hides the button again, and Init doesn't bring it back.
  _saleButtonC->Init(kind, GetDiscountText(), OnTimerChangedGetTime());
}

void SaleButtonLogic::HideButton() {
  _buttonStatus = false;
  _saleButtonC->SetActive(false);
}

std::string SaleButtonLogic::OnTimerChangedGetTime() {
  if (_kindOfButton != KindOfButton::Starter) return FormatPackTimer(SaleDataHolder::GetSalePackTimer());
  const TimeSpan left = TimeSpan::FromSeconds(SaleDataHolder::GetNewbiePackTimer());
  const int hours = static_cast<int>(left.TotalHours());
  if (left >= TimeSpan()) return Format("{0:00}:{1:00}", hours, left.Minutes());
  // The cast drops the part of an hour: a pack over for five and a half hours has hours at -5 and
  // passes on 5.
  SaleDataHolder::ConsumeNewbiePack(-hours);
  HideButton();
  return {};
}

std::string SaleButtonLogic::FormatPackTimer(int seconds) {
  if (seconds < 0) return {};
  const int hours = seconds / 3600;
  if (hours < 25) return TimerHelper::FormatTimerHours(TimeSpan::FromSeconds(seconds));
  // 25 to 48 hours read as 2 days and 49 or more as 3, which is enough because a shown phase lasts
  // three days at most.
  return Format(LangManager::CurrentLanguage() == LangType::RU ? "{0} дня" : "{0} days", hours < 49 ? 2 : 3);
}

}  // namespace bw
