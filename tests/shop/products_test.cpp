/*
 * Checks that the built-in product table agrees with itself, that a bad table comes out empty, and
 * how a price is written for a currency.
 */
#include <set>

#include "shop/product_table.h"
#include "shop/purchase_helper.h"
#include "support/game_test.h"

namespace bw {
namespace {

using Products = GameTest;

TEST_F(Products, EachBuiltInRowHasItsOwnIdAndAPriceThatMatchesItsText) {
  StartEngine();
  const ProductTable table = ProductTable::Load();
  // A table that could not be read is empty and would pass the loop below without a single check.
  ASSERT_NE(table.Find(PurchaseType::Coins5), nullptr);
  std::set<std::string> ids;
  for (const ShopItem& item : table.Items) {
    EXPECT_TRUE(ids.insert(item.Id).second) << item.Id;
    // Ties each row's price text to its code and value, so neither can be changed alone.
    EXPECT_EQ(PurchaseHelper::FormatPrice(item.DefaultCurrencyCode, item.DefaultPriceValue, ""),
              item.DefaultPrice);
  }
}

TEST_F(Products, AnUnreadableTableIsAnEmptyOne) {
  StartEngine();
  // The second text is well-formed JSON, yet neither row is kept.
  for (const char* text : {"", R"({"items": [{"type": "Coins1"}, {"type": "coins2"}]})"}) {
    EXPECT_TRUE(ProductTable::Parse(text).Items.empty());
    ExpectError("product table");
  }
}

TEST(Prices, AreWrittenByCurrency) {
  EXPECT_EQ(PurchaseHelper::FormatPrice("rub", 74.01, "store"), "75 р.");
  EXPECT_EQ(PurchaseHelper::FormatPrice("USD", 1234.5, "store"), "$1,234.50");
  EXPECT_EQ(PurchaseHelper::FormatPrice("EUR", 1.99, "1,99 €"), "1,99 €");
  EXPECT_EQ(PurchaseHelper::OldPrice(PurchaseType::Coins7, 2), 30);
  EXPECT_EQ(PurchaseHelper::OldPrice(PurchaseType::Coins1, 2), 2);
}

}  // namespace
}  // namespace bw
