/*
 * Stands in for a store by raising the success event inside PurchaseItem itself, so handlers must
 * be listening before the call and have finished when it returns.
 */
#pragma once

#include "shop/payment/base_shop_controller.h"

namespace bw {

// The shop without a store: every purchase succeeds at once and costs nothing.
class DefaultShopController : public BaseShopController {
 public:
  void TryInit() override {}
  // Type alone is set; the transaction, product and token texts stay empty, so a handler can't
  // rely on them.
  void PurchaseItem(PurchaseType type) override {
    PurchaseData data;
    data.Type = type;
    OnItemPurchaseSucceded.Raise(data);
  }
  void QueryInventory() override {}
  // There is nothing to ask for here, so this counts as done.
  bool RestorePurchases() override { return true; }
  std::string GetIdForItem(PurchaseType) const override { return {}; }
  std::string GetPriceForItem(PurchaseType) const override { return "Free"; }
  double GetPriceValueForItem(PurchaseType) const override { return 0; }
  std::string GetCurrencyCodeForItem(PurchaseType) const override { return "USD"; }
  std::string GetDefaultPriceForItem(PurchaseType) const override { return "Free"; }
  double GetDefaultPriceValueForItem(PurchaseType) const override { return 0; }
  std::string GetDefaultCurrencyCodeForItem(PurchaseType) const override { return "USD"; }
  bool IsRestoreAvaliable() const override { return false; }
};

}  // namespace bw
