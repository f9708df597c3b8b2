/*
 * Sells a number of one booster for coins. Init stores the order and shows it with its price; a
 * press checks the balance, buys and ends in Finish(true), while the close button ends in
 * Finish(false).
 */
#include "shop/bank/buy_bonus_window.h"

#include "analytics/game_analytics.h"
#include "app/text/lang_manager.h"
#include "app/text/text_localizator.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/boosters/booster_info.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_window.h"

namespace bw {

void BuyBonusWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(buyButton, "Buy");
  bind.Child(buyText, "Buy/Label");
  bind.Child(icon, "Booster");
  bind.Child(counter, "Booster/Amount");
  bind.Child(_title, "Header");
  bind.Child(descriptionText, "Description");
}

void BuyBonusWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(buyButton->OnClick, &BuyBonusWindow::OnBuyButtonPressed);
}

void BuyBonusWindow::Init(BonusTypes bonusType, int count, std::function<void(bool)> callback) {
  _bonusType = bonusType;
  _bonusCount = count;
  _callback = std::move(callback);
  const BoosterInfo& booster = BoosterInfo::Of(bonusType);
  icon->SetPicture(booster.icon);
  counter->SetText(Format("x{0}", count));
  _title->SetElement(booster.title);
  descriptionText->SetElement(booster.description);
  buyText->SetText(
      Format(LangManager::GetText(LangElement::BuyFor), UserDataHolder::GetBonusPrice(bonusType, count)));
}

void BuyBonusWindow::OnBuyButtonPressed() {
  // Without enough coins the bank opens and this window stays, its callback unspent, so the player
  // can top up and press again. The price is worked out anew from the same type and count that
  // Init showed.
  if (!UserDataHolder::CheckCoins(UserDataHolder::GetBonusPrice(_bonusType, _bonusCount))) {
    return BankWindow::Show(BankWindowReason::Items);
  }
  // Bought before Finish, so the callback runs after the purchase.
  UserDataHolder::BuyBonuses(_bonusType, _bonusCount);
  GameAnalytics::LogBoosterBought(_bonusType);
  Finish(true);
}

void BuyBonusWindow::Finish(bool bought) {
  CallOnce(_callback, bought);
  OnWindowClose();
}

}  // namespace bw
