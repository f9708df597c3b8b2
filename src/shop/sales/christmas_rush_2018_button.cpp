/*
 * Offers a way into the seasonal offer from the map and takes it away once there is nothing to
 * sell. OnStart decides whether the button appears at all; after that this code can only hide it,
 * when the countdown reaches zero or when a purchase puts the offer away.
 */
#include "shop/sales/christmas_rush_2018_button.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "shop/payment/payment_controller.h"
#include "shop/sales/action_farmers_market_window.h"
#include "shop/sales/offer_countdown.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void ChristmasRush2018Button::Bind(Binder& bind) {
  bind.Own(button);
  bind.Own(_countdown);
}

void ChristmasRush2018Button::OnEnable() {
  Listen(button->OnClick, [] {
    WindowsController::GetInstance()
        .ShowWindow<ActionFarmersMarketWindow>(WindowType::FarmersMarket)
        ->Init(SaleDocking::ClickInterface);
  });
  Listen(_countdown->OnFinished, [this] { SetActive(false); });
  Listen(AppController::GetInstance().PaymentController->OnPurchase,
         [this](bool success, PurchaseType type) { OnPurchase(success, type); });
}

void ChristmasRush2018Button::OnStart() {
  if (!ActionFarmersMarketWindow::CheckCanShowOffer()) return SetActive(false);
  // Comes before the countdown, which reads the stored start of the period as soon as it starts.
  ActionFarmersMarketWindow::StartPeriodIfDue();
  _countdown->Start();
}

void ChristmasRush2018Button::OnPurchase(bool success, PurchaseType type) const {
  const bool isThisOffer = type == PurchaseType::ChristmasSale || type == PurchaseType::ChristmasSaleBonus;
  // A failed purchase, or one of another product, leaves the button up.
  if (success && isThisOffer && !ActionFarmersMarketWindow::CheckCanShowOffer()) SetActive(false);
}

}  // namespace bw
