/*
 * Connects to the store with the ids of the product table, keeps what the store says of each, and
 * turns the store's callbacks into the shop events. TryInit has to lead to OnInitialized first:
 * until then purchases, price queries and restoring are refused. A purchase goes through
 * ProcessPurchase, which credits it by raising an event, flushes to disk and then confirms, in
 * that order.
 */
#include "shop/payment/store_shop_controller.h"

#include <algorithm>

#include "app/platform_kind.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"

namespace bw {

namespace {

// Marks a purchase that is credited but not yet confirmed. It reaches the disk in one write with the goods,
// so a purchase whose confirmation was lost is not paid out twice.
std::string CreditedKey(const StorePurchase& purchase) {
  return "CreditedPurchase." + purchase.transactionId;
}

PurchaseData GeneratePurchaseData(const ShopItem& row, const StorePurchase& purchase) {
  const Json receipt = Json::ParseObjectOrEmpty(purchase.receipt);
  PurchaseData data;
  data.Type = row.Type;
  data.Sku = receipt.GetString("productId");
  data.Token = receipt.GetString("purchaseToken");
  data.TransactionID = receipt.GetString("orderId");
  return data;
}

}  // namespace

StoreShopController::StoreShopController()
    : _store(GetNetwork(), GetSettings(), GetDevice().DeviceId(), *this),
      _debug(GetSettings().GetBool("store.debug")) {}

void StoreShopController::TryInit() {
  Trace("Try start init");
  // A table that failed to load is empty, so the next call reads it again; without products there
  // is nothing to connect for.
  if (_table.Items.empty()) _table = ProductTable::Load();
  if (_table.Items.empty() || _isInitInProcess || _isSupported) return;
  std::vector<std::string> sku;
  for (const ShopItem& row : _table.Items) sku.push_back(row.Id);
  _store.Initialize(sku);
  _isInitInProcess = true;
}

void StoreShopController::OnInitialized() {
  Trace("Initialized");
  // Both flags must be set before the query, which CheckConnected would otherwise refuse.
  _isInitInProcess = false;
  _isSupported = true;
  QueryInventory();
}

void StoreShopController::OnInitializeFailed(const std::string& reason, const std::string& message) {
  Trace(Format("ShopController. Billing not supported: {0}. Message {1}", reason, message), Log::Warning);
  // With both flags down, a later TryInit may connect again. The finished event below still goes
  // out, so listeners waiting for prices get an answer.
  _isInitInProcess = false;
  _isSupported = false;
  _purchaseError = reason;
  Trace("Query inventory failed: " + reason, Log::Warning);
  OnQueryInventoryFinished.Raise(false);
}

void StoreShopController::PurchaseItem(PurchaseType type) {
  if (!_isSupported) return Trace("Purchase not supported. Probably not initialized", Log::Error);
  const ShopItem* row = _table.Find(type);
  if (!row) return Trace(Format("Unknown shop type: {0}", NameOf(type)), Log::Error);
  Trace("Start purchase");
  // Kept for OnPurchaseFailed, which reports this type and not the product id that it is given.
  _currentItem = type;
  _store.InitiatePurchase(row->Id);
}

void StoreShopController::ProcessPurchase(const StorePurchase& purchase) {
  Trace("ShopController. Process Purchase");
  const auto row = std::ranges::find(_table.Items, purchase.productId, &ShopItem::Id);
  // It stays pending for a version that knows the product.
  if (row == _table.Items.end()) return;

  const std::string key = CreditedKey(purchase);
  // The id is recorded even when the stored mark forbids crediting, since the insertion runs
  // first. After a crash between saving and confirming, the mark stops a second payout; once the
  // confirmation has deleted the mark, the recorded id does so for the rest of the run.
  if (_seenTransactions.insert(purchase.transactionId).second && !GetStore().Has(key)) {
    GetStore().SetInt(key, 1);
    Trace("Consume purchase succeded: " + purchase.productId);
    OnItemPurchaseSucceded.Raise(GeneratePurchaseData(*row, purchase));
  }
  // Goods that haven't reached the disk must stay owed.
  if (!GetStore().Flush()) return;
  // Reached for repeats too, so a confirmation that got lost is sent again. The mark goes only
  // when the callback runs, as until then the store may hand the purchase over once more.
  _store.ConfirmPendingPurchase(purchase.transactionId, [key] { GetStore().Delete(key); });
}

void StoreShopController::OnPurchaseFailed(const std::string&, const std::string& reason) {
  Trace(Format("Purchase failed: {0}. Code: {1}", reason, 0), Log::Warning);
  OnItemPurchaseFailed.Raise(_currentItem, reason);
}

bool StoreShopController::CheckConnected() const {
  if (!_isSupported) {
    Trace("ShopController.LoadPrices: Payment system NOT SUPPORTED!", Log::Error);
  } else if (_isInitInProcess) {
    Trace("ShopController.LoadPrices: Init in process", Log::Error);
  }
  return _isSupported && !_isInitInProcess;
}

void StoreShopController::QueryInventory() {
  if (!CheckConnected()) return;
  Trace("Query inventory completed on Init");
  QueryInventorySucceeded();
}

void StoreShopController::QueryInventorySucceeded() {
  for (const ShopItem& row : _table.Items) {
    // An id is looked up once; the first answer stays, even when it is that the store has no such
    // product.
    if (AllItems.contains(row.Id)) continue;
    const StoreProduct* product = _store.WithStoreSpecificId(row.Id);
    AllItems[row.Id] = product ? std::optional(*product) : std::nullopt;
    Trace(product ? Format("{0}: {1}", row.Id, product->priceText)
                  : Format("Product with sku({0}) is Null", row.Id));
  }
  Trace("Query inventory succeeded");
  OnQueryInventoryFinished.Raise(true);
}

bool StoreShopController::RestorePurchases() {
  if (!CheckConnected()) return false;
  Trace("Start Restore");
  if (GetPlatformKind() != PlatformKind::Other) {
    _store.RestoreTransactions(std::bind_front(&StoreShopController::OnTransactionRestoringComplete, this));
  }
  return true;
}

void StoreShopController::OnTransactionRestoringComplete(bool success, const std::string& error) const {
  const std::string reason = success || error.empty() ? "" : " Error: " + error;
  Trace(Format("Transaction restoring complete with result: {0}.", success) + reason);
}

bool StoreShopController::IsRestoreAvaliable() const {
  return GetPlatformKind() == PlatformKind::Android;
}

double StoreShopController::GetPriceValueForItem(PurchaseType type) const {
  const StoreProduct product = ProductOf(type);
  // An id that hasn't been queried yet is no error; only one that the store answered without a
  // product is logged.
  if (product.id.empty() && AllItems.contains(RowOf(type).Id)) {
    Trace(Format("cannot parse price for item {0}, value is null", RowOf(type).Id), Log::Error);
  }
  return product.price;
}

ShopItem StoreShopController::RowOf(PurchaseType type) const {
  const ShopItem* row = _table.Find(type);
  return row ? *row : ShopItem();
}

StoreProduct StoreShopController::ProductOf(PurchaseType type) const {
  for (const ShopItem& row : _table.Items) {
    // Goes on past a row without a store product, so a later row of the same type can supply it,
    // whereas RowOf stops at the first.
    if (row.Type != type) continue;
    if (const auto known = AllItems.find(row.Id); known != AllItems.end() && known->second)
      return *known->second;
  }
  return {};
}

void StoreShopController::Trace(std::string_view message, void (*write)(std::string_view)) const {
  // With store.debug off, errors are dropped too.
  if (_debug) write(Format("[StoreShopController] {0}", message));
}

}  // namespace bw
