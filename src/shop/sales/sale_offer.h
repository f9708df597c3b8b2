#pragma once

#include <string_view>

#include "app/text/lang_element.h"
#include "shop/purchase_type.h"

namespace bw {

// How the sale window presents one of its packs.
struct SaleOffer {
  // The pack of that payment group, or the newbie pack for any other number.
  static const SaleOffer& Of(int packNumber);

  PurchaseType product;
  // The node that holds its picture.
  std::string_view group;
  std::string_view discount;
  // Some languages decline "hours" by the number.
  LangElement unlimitedText;
};

}  // namespace bw
