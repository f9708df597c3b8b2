/*
 * Reads the products and stores from JSON and looks products up by type. Parse lets each row read
 * itself and is the one place here that catches JsonError, so the row readers are free to throw.
 */
#include "shop/product_table.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"

namespace bw {
namespace {

template <class E>
E ReadType(const Json& row) {
  const std::string name = row.GetString("type");
  if (const auto type = ParseEnum<E>(name)) return *type;
  throw JsonError(Format("unknown type \"{0}\"", name));
}

}  // namespace

EnumTable<StoreTypes> EnumEntries(StoreTypes) {
  using enum StoreTypes;
  // Static, so the array outlives the call that returns it.
  static constexpr EnumEntry<StoreTypes> NAMES[] = {{Google, "Google"}, {Ios, "Ios"}, {Yandex, "Yandex"}};
  return NAMES;
}

void ShopItem::ReadFromJson(const Json& json) {
  Type = ReadType<PurchaseType>(json);
  Id = json["id"].AsString();
  DefaultPrice = json["default_price"].AsString();
  DefaultPriceValue = json["default_price_value"].AsFloat();
  DefaultCurrencyCode = json["default_currency_code"].AsString();
}

void ItemStore::ReadFromJson(const Json& json) {
  Type = ReadType<StoreTypes>(json);
  PublicKey = json["key"].AsString();
}

ProductTable ProductTable::Load() {
  return Parse(GetResources().ReadText("config/Payment/OpenIabConfiguration.json").value_or(""));
}

ProductTable ProductTable::Parse(std::string_view text) {
  try {
    const Json json = Json::Parse(text);
    ProductTable table;
    // Rows go into a local table, so one bad row loses them all: if the third of ten items throws,
    // the result has no items, not two.
    for (const Json& row : json.GetArray("stores")) table.Stores.emplace_back().ReadFromJson(row);
    for (const Json& row : json.GetArray("items")) table.Items.emplace_back().ReadFromJson(row);
    return table;
  } catch (const JsonError& error) {
    Log::Error(Format("The product table can't be read: {0}", error.what()));
    return {};
  }
}

// The pointer leads into Items and is good until that vector changes or the table goes away.
const ShopItem* ProductTable::Find(PurchaseType type) const {
  const auto row = std::ranges::find(Items, type, &ShopItem::Type);
  return row == Items.end() ? nullptr : &*row;
}

}  // namespace bw
