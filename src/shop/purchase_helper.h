#pragma once

#include <string>
#include <string_view>

#include "shop/purchase_type.h"

namespace bw {

// Prices as buttons and offers show them.
class PurchaseHelper {
 public:
  static std::string GetPriceLabel(PurchaseType type);
  // "150 р." for roubles, rounded up; "$1.99" for dollars; for any other currency the store's own text.
  static std::string FormatPrice(std::string_view currencyCode, double value, std::string_view storeText);

  // An offer's crossed-out price: what its coins would cost at the rate of the Coins5 pack.
  static float OldPrice(PurchaseType type, double coins5Price);
};

}  // namespace bw
