/*
 * Fills and runs the window that sells one pack. Show opens it, then Init looks up the offer for
 * the pack number and the goods for its product, and draws both. Init also sets _thatToSell, which
 * the buy button uses later, so it must run before the player can press the button. Where the
 * window was opened from is kept in the session, not in the window.
 */
#include "shop/sales/sale_window.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "shop/payment/payment_controller.h"
#include "shop/purchase_helper.h"
#include "shop/sales/sale_offer.h"
#include "ui/rewards/reward_item.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void SaleWindow::Show(int packNumber, std::string seasonalSale, bool fromButton) {
  auto* window = WindowsController::GetInstance().ShowWindow<SaleWindow>(WindowType::Sale);
  window->Init(packNumber, std::move(seasonalSale));
  window->SetShowFromButton(fromButton);
}

void SaleWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(BuyButton, "Buy");
  bind.Child(BuyPriceLabel, "Buy/Price");
  bind.Child(DiscountTMC, "Discount");
  bind.Child(UnlimTMC, "Unlimited/Caption");
  bind.Child(_groups, "Pictures");
  bind.Child(_coins, "CoinsPrize");
  bind.Children(_boosters, "Booster");
}

void SaleWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(BuyButton->OnClick, &SaleWindow::OnBuyButtonPressed);
}

void SaleWindow::Init(int packNumber, std::string seasonalSale) {
  // NEWBIE_PACK is -1, which lies outside the payment groups and so gives the newbie pack. Group 3
  // gives Pack2 and its 60%.
  const SaleOffer& offer = SaleOffer::Of(packNumber);
  const PurchaseGoods goods = UserDataHolder::GetPurchaseGoods(offer.product);
  _seasonalSaleName = std::move(seasonalSale);
  _thatToSell = offer.product;
  // Shows the one picture whose node bears the offer's name and hides the others.
  for (const auto& group : _groups->Children()) group->SetActive(group->Name() == offer.group);
  ShowGoods(goods);
  DiscountTMC->SetText(Format(LangManager::GetText(LangElement::starter_pack_off), offer.discount));
  // The goods count seconds and the text wants hours: 7200 becomes 2.
  UnlimTMC->SetText(Format(LangManager::GetText(offer.unlimitedText),
                           TimeSpan::FromSeconds(goods.UnlimitedSeconds).TotalHours()));
  BuyPriceLabel->SetText(PurchaseHelper::GetPriceLabel(_thatToSell));
}

void SaleWindow::ShowGoods(const PurchaseGoods& goods) const {
  _coins->SetCoins(goods.Coins);
  for (size_t i = 0; i < _boosters.size(); ++i) {
    // Slots without a bonus are hidden, and bonuses beyond the last slot aren't shown. With two
    // bonuses, the third slot and those after it disappear.
    _boosters[i]->SetActive(i < goods.Bonuses.size());
    if (i < goods.Bonuses.size()) _boosters[i]->SetBonus(goods.Bonuses[i].Type, goods.Bonuses[i].Count);
  }
}

void SaleWindow::SetShowFromButton(bool buttonWasPressed) const {
  // There is one value for the session, so the window opened last decides it.
  UserDataHolder::Session().SaleActionCheckpoint =
      buttonWasPressed ? SaleDocking::ClickInterface : SaleDocking::EndGameToMap;
}

void SaleWindow::OnBuyButtonPressed() {
  AppController::GetInstance().PaymentController->PurchaseItem(_thatToSell);
  // Closes straight after the request, without looking at how the purchase turns out.
  OnWindowClose();
}

}  // namespace bw
