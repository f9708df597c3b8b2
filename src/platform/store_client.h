#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service_client.h"

namespace bw {

class Settings;

// A product as the store offers it to this player.
struct StoreProduct {
  std::string id;
  std::string priceText;
  double price = 0;
  std::string currencyCode;
};

// A payment that the store hands over again at every connection, until the game confirms it.
struct StorePurchase {
  std::string productId;
  std::string transactionId;
  // Proof of payment. Never log it.
  std::string receipt;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason, const std::string& message) = 0;
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The device's store of consumable products. A desktop has none: it asks the service at the setting
// "store.url", and without one the store is unavailable. The listener is called inside Poll.
class StoreClient {
 public:
  StoreClient(Network& network, const Settings& settings, std::string account, StoreListener& listener);

  void Initialize(const std::vector<std::string>& productIds);
  // Null for an id that the store doesn't sell.
  const StoreProduct* WithStoreSpecificId(std::string_view id) const;
  void InitiatePurchase(const std::string& productId);
  // The callback runs only when the store has taken note.
  void ConfirmPendingPurchase(const std::string& transactionId, std::function<void()> onConfirmed);
  void RestoreTransactions(std::function<void(bool success, const std::string& error)> onComplete);
  void Poll() { _service.Poll(); }

 private:
  void Call(std::string_view command, Json arguments, ServiceClient::Answer answer);
  void HandOverPurchases(const Json& reply);

  ServiceClient _service;
  std::string _account;
  StoreListener& _listener;
  std::vector<StoreProduct> _products;
};

}  // namespace bw
