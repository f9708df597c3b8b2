#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/log.h"
#include "platform/store_client.h"
#include "shop/payment/base_shop_controller.h"
#include "shop/product_table.h"

namespace bw {

// The shop that sells through the device's store. A purchase is credited and saved before it is confirmed, so
// the store hands one that a crash cut short over again at the next start.
class StoreShopController : public BaseShopController, private StoreListener {
 public:
  StoreShopController();

  // Does nothing while connecting or connected.
  void TryInit() override;
  void PurchaseItem(PurchaseType type) override;
  void QueryInventory() override;
  bool RestorePurchases() override;
  std::string GetIdForItem(PurchaseType type) const override { return RowOf(type).Id; }
  std::string GetPriceForItem(PurchaseType type) const override { return ProductOf(type).priceText; }
  double GetPriceValueForItem(PurchaseType type) const override;
  std::string GetCurrencyCodeForItem(PurchaseType type) const override {
    return ProductOf(type).currencyCode;
  }
  std::string GetDefaultPriceForItem(PurchaseType type) const override { return RowOf(type).DefaultPrice; }
  double GetDefaultPriceValueForItem(PurchaseType type) const override {
    return RowOf(type).DefaultPriceValue;
  }
  std::string GetDefaultCurrencyCodeForItem(PurchaseType type) const override {
    return RowOf(type).DefaultCurrencyCode;
  }
  bool IsRestoreAvaliable() const override;

 private:
  void OnUpdate() override { _store.Poll(); }

  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason, const std::string& message) override;
  void ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

  bool CheckConnected() const;
  void QueryInventorySucceeded();
  void OnTransactionRestoringComplete(bool success, const std::string& error) const;
  // Both are empty when there is none.
  ShopItem RowOf(PurchaseType type) const;
  StoreProduct ProductOf(PurchaseType type) const;
  void Trace(std::string_view message, void (*write)(std::string_view) = Log::Info) const;

  StoreClient _store;
  ProductTable _table;
  // By product id; nothing for an id that the store doesn't know.
  std::map<std::string, std::optional<StoreProduct>> AllItems;
  // A list that the store made before a confirmation may arrive after it, when the stored mark is gone.
  std::set<std::string> _seenTransactions;
  PurchaseType _currentItem = PurchaseType::Coins1;
  // Why the store last refused to start.
  std::string _purchaseError;
  bool _isInitInProcess = false;
  bool _isSupported = false;
  bool _debug = false;
};

}  // namespace bw
