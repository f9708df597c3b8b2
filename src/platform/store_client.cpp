/*
 * Runs purchases through a service, adding the player's account to each command. Initialize fills
 * the product list, and payments reach the listener through HandOverPurchases, whether they come
 * from connecting, buying or restoring. ConfirmPendingPurchase then settles one by its transaction
 * id.
 */
#include "platform/store_client.h"

#include <algorithm>

#include "platform/settings.h"

namespace bw {

constexpr const char* UNAVAILABLE = "PurchasingUnavailable";

// The listener is kept by reference and must outlive this client.
StoreClient::StoreClient(Network& network, const Settings& settings, std::string account,
                         StoreListener& listener)
    : _service(network, settings.GetString("store.url")), _account(std::move(account)), _listener(listener) {}

void StoreClient::Initialize(const std::vector<std::string>& productIds) {
  Call("connect", Json::Object({{"products", Json::ArrayOf(productIds)}}),
       [this](const std::optional<Json>& reply) {
         if (!reply || !reply->Has("products"))
           return _listener.OnInitializeFailed(UNAVAILABLE, "unavailable");
         // Each successful connection rebuilds the list, which ends the pointers that
         // WithStoreSpecificId gave out before.
         _products.clear();
         for (const Json& row : reply->GetArray("products")) {
           _products.push_back({row.GetString("id"), row.GetString("priceText"), row.GetDouble("price"),
                                row.GetString("currency")});
         }
         // Comes before the purchases, so that the listener can already look up their products.
         _listener.OnInitialized();
         HandOverPurchases(*reply);
       });
}

const StoreProduct* StoreClient::WithStoreSpecificId(std::string_view id) const {
  const auto product = std::ranges::find(_products, id, &StoreProduct::id);
  return product == _products.end() ? nullptr : &*product;
}

void StoreClient::InitiatePurchase(const std::string& productId) {
  Call("purchase", Json::Object({{"product", productId}}),
       [this, productId](const std::optional<Json>& reply) {
         // Success means at least one purchase in the reply. An empty list is a failure with the
         // service's reason, or "Unknown" if it names none.
         if (reply && !reply->GetArray("purchases").empty()) return HandOverPurchases(*reply);
         _listener.OnPurchaseFailed(productId, reply ? reply->GetString("reason", "Unknown") : UNAVAILABLE);
       });
}

void StoreClient::ConfirmPendingPurchase(const std::string& transactionId,
                                         std::function<void()> onConfirmed) {
  Call("confirm", Json::Object({{"transaction", transactionId}}),
       [onConfirmed](const std::optional<Json>& reply) {
         // A refusal and a lost call both stay silent here, so the caller must not wait for the
         // callback.
         if (reply && reply->GetBool("confirmed")) onConfirmed();
       });
}

void StoreClient::RestoreTransactions(std::function<void(bool, const std::string&)> onComplete) {
  Call("restore", Json::Object(), [this, onComplete](const std::optional<Json>& reply) {
    // Purchases go first, so the listener has had them all when onComplete runs. A reply with none
    // still counts as success.
    if (reply) HandOverPurchases(*reply);
    onComplete(reply.has_value(), reply ? "" : UNAVAILABLE);
  });
}

void StoreClient::Call(std::string_view command, Json arguments, ServiceClient::Answer answer) {
  _service.Call(command, arguments.Set("account", _account), std::move(answer));
}

void StoreClient::HandOverPurchases(const Json& reply) {
  for (const Json& row : reply.GetArray("purchases")) {
    _listener.ProcessPurchase(
        {row.GetString("product"), row.GetString("transaction"), row.GetString("receipt")});
  }
}

}  // namespace bw
