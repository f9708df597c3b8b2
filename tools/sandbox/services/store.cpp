// A phone's store. It sells any product that it is asked about, and keeps a payment pending until it is
// confirmed.

#include <chrono>
#include <map>
#include <memory>

#include "base/text.h"
#include "sandbox/service.h"

namespace bw::sandbox {
namespace {

// The pending list ties the calls together: Purchase adds to it, Connect and Restore report from
// it, and only Confirm takes a payment out.
class Store {
 public:
  Json Connect(const Json& call) {
    Json products = Json::Array();
    for (const std::string& id : call.GetStrings("products")) {
      Json product =
          Json::Object({{"id", id}, {"price", 2.49}, {"priceText", "2,49 €"}, {"currency", "EUR"}});
      // What the "price" command has set is laid over the defaults, so setting only price leaves
      // priceText at "2,49 €". Looking with contains first keeps the map from gaining an empty
      // entry for each product asked about.
      product.Merge(_prices.contains(id) ? _prices[id] : Json::Object());
      // Products count as sold unless "sold" was set to false, which hides them from the game.
      if (product.GetBool("sold", true)) products.Add(product);
    }
    // Payments still unconfirmed come along with the products, so the game hears of them as soon
    // as it connects again.
    return Restore(call).Set("products", products);
  }

  Json Purchase(const Json& call) {
    // A refusal is used up before an order number is taken, and leaves nothing pending.
    if (_refusals > 0) {
      --_refusals;
      return Json::Object({{"reason", "UserCancelled"}});
    }
    const std::string product = call.GetString("product");
    const std::string order = Format("order-{0}-{1}", _run, ++_orders);
    const Json receipt =
        Json::Object({{"productId", product}, {"purchaseToken", "token-" + order}, {"orderId", order}});
    // The caller may bring its own receipt; otherwise the one made above goes in as text, not as
    // an object.
    _pending.push_back(Json::Object({{"account", call.GetString("account")},
                                     {"product", product},
                                     {"transaction", order},
                                     {"receipt", call.GetString("receipt", receipt.Dump())}}));
    return Json::Object({{"purchases", Json::Array({_pending.back()})}});
  }

  Json Confirm(const Json& call) {
    // Confirming the same transaction a second time finds nothing to erase and answers false.
    const auto isMeant = [&](const Json& purchase) { return purchase["transaction"] == call["transaction"]; };
    return Json::Object({{"confirmed", std::erase_if(_pending, isMeant) > 0}});
  }

  // A payment without an account is anybody's.
  Json Restore(const Json& call) {
    // The filter works on a copy, because other accounts' payments must stay pending.
    std::vector<Json> own = _pending;
    std::erase_if(own, [&](const Json& purchase) {
      return !purchase.GetString("account").empty() && purchase["account"] != call["account"];
    });
    return Json::Object({{"purchases", Json::ArrayOf(own)}});
  }

  Json Pending(const Json&) { return Json::Object({{"purchases", Json::ArrayOf(_pending)}}); }
  // New arguments replace the product's earlier ones whole; they are not merged with them.
  Json SetPrice(const Json& arguments) { return _prices[arguments.GetString("id")] = arguments; }
  Json Refuse(const Json& arguments) {
    _refusals = arguments.GetInt("count", 1);
    return Json::Object();
  }

 private:
  std::map<std::string, Json> _prices;
  std::vector<Json> _pending;
  // The game takes an order number that it has seen for a repeat, so no two runs may share one.
  const int64_t _run = std::chrono::system_clock::now().time_since_epoch().count();
  int _orders = 0;
  int _refusals = 0;
};

}  // namespace

void AddStore(const Service& service) {
  const auto store = std::make_shared<Store>();
  service.Setting("store.payment", "store");
  service.Setting("store.url", service.Url());

  const auto route = [&](const std::string& path, Json (Store::*method)(const Json&)) {
    // The handler holds the shared pointer, which keeps the store alive after AddStore returns.
    service.Route(path, [store, method](const Request& request) {
      return Reply::Of(std::invoke(method, *store, Json::ParseObjectOrEmpty(request.body)));
    });
  };
  route("/connect", &Store::Connect);
  route("/purchase", &Store::Purchase);
  route("/confirm", &Store::Confirm);
  route("/restore", &Store::Restore);
  service.Control("price", std::bind_front(&Store::SetPrice, store));
  service.Control("refuse", std::bind_front(&Store::Refuse, store));
  // The same method serves the game and the test, so a payment made from outside turns up in the
  // game's next Restore, and a queued refusal applies to it as well.
  service.Control("pay", std::bind_front(&Store::Purchase, store));
  service.Control("pending", std::bind_front(&Store::Pending, store));
}

}  // namespace bw::sandbox
