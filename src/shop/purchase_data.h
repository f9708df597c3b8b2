#pragma once

#include <string>

#include "shop/purchase_type.h"

namespace bw {

// One finished purchase, as a shop's back end reports it. The store-less shop fills in only the type.
struct PurchaseData {
  PurchaseType Type = PurchaseType::Coins1;
  std::string CurrencyCode;
  int PriceInMicros = 0;
  std::string TransactionID;
  std::string Sku;
  std::string Token;
};

}  // namespace bw
