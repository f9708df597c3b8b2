/*
 * Sells two seasonal packs in a window that comes and goes in periods. CheckCanShowOffer only
 * reads the state; StartPeriodIfDue, which Init calls, starts a new period when the season id is
 * new or the last pause has ended. A purchase and the end of the countdown both lead to
 * CloseWindow, which then runs the caller's callback.
 */
#include "shop/sales/action_farmers_market_window.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_purchase_section.h"
#include "shop/payment/payment_controller.h"
#include "shop/sales/offer_countdown.h"

namespace bw {

namespace {

double SecondsSince(DateTime local) {
  return (GetClock().Now() - local).TotalSeconds();
}

bool IsPaymentPauseOver() {
  return SecondsSince(UserDataHolder::GetSeasonOfferPaymentDate()) >
         ActionFarmersMarketWindow::TIMEOUT_AFTER_PURCHASE;
}

}  // namespace

bool ActionFarmersMarketWindow::CheckCanShowOffer() {
  static const DateTime startOfferDate(2020, 12, 16);
  static const DateTime endOfferDate(2021, 1, 13, 23, 59, 59);
  const DateTime now = GetClock().Now();
  if (now < startOfferDate || now > endOfferDate) return false;
  // After a payment only its own pause counts; the first show is not looked at.
  if (UserDataHolder::IsSeasonOfferPaymentTimeout()) return IsPaymentPauseOver();
  const double shownFor = SecondsSince(UserDataHolder::GetSeasonOfferFirstShow());
  // Visible, then hidden, then visible again: were the two constants 100 and 50 seconds, the offer
  // would show until 100, rest from 100 to 150 and return at 150.
  return shownFor < ACTIVE_TIME || shownFor >= ACTIVE_TIME + COMMON_TIMEOUT;
}

bool ActionFarmersMarketWindow::IsNeedRefreshFirstTimeOffer() {
  if (UserDataHolder::GetSeasonOfferId() != CURRENT_SEASON_OFFER_ID) {
    // The new id is stored at once, so a second call no longer takes this branch and the caller
    // has to act on the first answer.
    UserDataHolder::SetSeasonOfferId(std::string(CURRENT_SEASON_OFFER_ID));
    return true;
  }
  if (UserDataHolder::IsSeasonOfferPaymentTimeout()) return IsPaymentPauseOver();
  return SecondsSince(UserDataHolder::GetSeasonOfferFirstShow()) > ACTIVE_TIME + COMMON_TIMEOUT;
}

void ActionFarmersMarketWindow::SetFirstTimeOffer(DateTime date) {
  UserDataHolder::SetSeasonOfferFirstShow(date);
  UserDataHolder::SetSeasonOfferPaymentTimeout(false);
  // Written after both changes, so that the new period and the cleared payment flag are saved
  // together.
  UserDataHolder::WriteUserData();
}

void ActionFarmersMarketWindow::StartPeriodIfDue() {
  if (IsNeedRefreshFirstTimeOffer()) SetFirstTimeOffer(GetClock().Now());
}

void ActionFarmersMarketWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_offers.emplace_back(), "Offer1");
  bind.Child(_offers.emplace_back(), "Offer2");
  bind.Child(_countdown, "Countdown");
}

void ActionFarmersMarketWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  for (const auto& offer : _offers) Listen(offer->OnPackageButtonPressed, &ActionFarmersMarketWindow::Buy);
  Listen(_countdown->OnFinished, &ActionFarmersMarketWindow::CloseWindow);
}

void ActionFarmersMarketWindow::Init(SaleDocking checkpoint, Action callback) {
  // First, so the offers and the countdown are set up with the current period already stored.
  StartPeriodIfDue();
  _checkpoint = checkpoint;
  _callback = std::move(callback);
  for (const auto& offer : _offers) offer->Init();
  _countdown->Start(LangManager::GetText(LangElement::AnimalWelfare_Button));
}

void ActionFarmersMarketWindow::Buy(PurchaseType type) {
  AppController::GetInstance().PaymentController->PurchaseItem(type);
  UserDataHolder::Session().SaleActionCheckpoint = _checkpoint;
  CloseWindow();
}

void ActionFarmersMarketWindow::CloseWindow() {
  OnWindowClose();
  CallOnce(_callback);
}

}  // namespace bw
