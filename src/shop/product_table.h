#pragma once

#include <string>
#include <vector>

#include "shop/purchase_type.h"

namespace bw {

class Json;

enum class StoreTypes { Google = 0, Ios = 1, Yandex = 2 };

EnumTable<StoreTypes> EnumEntries(StoreTypes);

// A product's id in the store, and the price to show when the store gives none.
struct ShopItem {
  // Throws JsonError for a "type" that names no product.
  void ReadFromJson(const Json& json);

  PurchaseType Type = PurchaseType::Coins1;
  std::string Id;
  std::string DefaultPrice;
  double DefaultPriceValue = 0;
  std::string DefaultCurrencyCode;
};

struct ItemStore {
  // Throws JsonError for a "type" that names no store.
  void ReadFromJson(const Json& json);

  StoreTypes Type = StoreTypes::Google;
  std::string PublicKey;
};

// The products on sale and the stores that sell them.
struct ProductTable {
  // The built-in table. For both, a table that can't be read is logged and comes back empty.
  static ProductTable Load();
  static ProductTable Parse(std::string_view text);

  // The first row of that type; null when there is none.
  const ShopItem* Find(PurchaseType type) const;

  std::vector<ItemStore> Stores;
  std::vector<ShopItem> Items;
};

}  // namespace bw
