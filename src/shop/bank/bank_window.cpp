/*
 * Lists the products and starts a purchase. Show opens the window and Init stores the reason and
 * the callback, then fills the sections. A press reaches the window through its section's event,
 * and the payment controller takes over both the callback and the purchase.
 */
#include "shop/bank/bank_window.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "platform/network.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_purchase_section.h"
#include "shop/payment/payment_controller.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void BankWindow::Show(BankWindowReason reason, std::function<void(bool)> callback) {
  WindowsController::GetInstance()
      .ShowWindow<BankWindow>(WindowType::Bank)
      ->Init(reason, std::move(callback));
}

void BankWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(coinsText, "Balance/Label");
  Ref<Node> products;
  bind.Child(products, "Products");
  // Each row under "Products" has to carry a purchase section, so a plain decoration doesn't
  // belong there.
  for (const auto& row : products->Children())
    purchases.emplace_back(&row->RequireComponent<BankPurchaseSection>());
}

void BankWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  PaymentController& payment = *AppController::GetInstance().PaymentController;
  payment.TryInit();
  for (const auto& section : purchases)
    Listen(section->OnPackageButtonPressed, &BankWindow::OnPackageButtonPressed);
  // The sections are filled before the inventory may have arrived, so they are filled again when
  // it does.
  Listen(payment.OnQueryInventorySuccededEvent, [this](const Inventory&) { InitSections(); });
  // Read once per enabling; the label doesn't follow later changes of the balance.
  coinsText->SetText(ToText(UserDataHolder::GetCoins()));
}

void BankWindow::Init(BankWindowReason reason, std::function<void(bool)> callback) {
  _reason = reason;
  _callback = std::move(callback);
  InitSections();
}

void BankWindow::InitSections() const {
  for (const auto& section : purchases) section->Init();
}

void BankWindow::OnPackageButtonPressed(PurchaseType type) {
  if (GetNetwork().IsReachable()) {
    PaymentController& payment = *AppController::GetInstance().PaymentController;
    // The callback is registered before the purchase starts, so even an immediate outcome finds it
    // in place.
    payment.OnNextPurchase(std::move(_callback));
    payment.PurchaseItem(type);
  } else {
    InfoWindow::ShowNoInternet();
  }
  OnWindowClose();
}

}  // namespace bw
