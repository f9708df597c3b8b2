#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shop/payment/base_shop_controller.h"

namespace bw {

// The purchase front, through which every paid product is bought. It picks its back end once, answers price
// questions, and credits and shows the goods of a finished purchase.
class PaymentController : public Component {
 public:
  static constexpr std::string_view PAYMENT = "payment";
  static constexpr std::string_view STORE_SELECTOR = "store";

  void TryInit() const { _shopController->TryInit(); }
  void LoadPrices() const { _shopController->QueryInventory(); }
  // Without a store the outcome comes inside this call; with a store that isn't connected, never.
  void PurchaseItem(PurchaseType type) const;
  // Tells the next outcome, whatever its product, and only that one.
  void OnNextPurchase(std::function<void(bool)> callback);

  // These three fall back on the product table.
  std::string GetPriceForPackage(PurchaseType type) const;
  double GetPriceValueForPackage(PurchaseType type) const;
  std::string GetCurrencyCodeForPackage(PurchaseType type) const;
  float GetDefaultPrice(PurchaseType type) const;
  std::string GetPurchaseId(PurchaseType type) const { return _shopController->GetIdForItem(type); }
  float GetOldPrice(PurchaseType type) const;

  bool RestorePurchases() const { return _shopController->RestorePurchases(); }
  bool IsRestoreAvaliable() const { return _shopController->IsRestoreAvaliable(); }

  Event<bool, PurchaseType> OnPurchase;
  Event<bool> OnQueryInventorySucceded;
  Event<const Inventory&> OnQueryInventorySuccededEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnItemPurchaseSucceded(const PurchaseData& data);
  void OnItemPurchaseFailed(PurchaseType type);
  void ReportOutcome(bool success, PurchaseType type);

  Ref<BaseShopController> _shopController;
  std::vector<std::function<void(bool)>> _awaitingOutcome;
};

}  // namespace bw
