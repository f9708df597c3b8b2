/*
 * Turns product prices into the text on buttons and works out the old prices of offers, with the
 * amounts coming from PaymentController or the caller.
 */
#include "shop/purchase_helper.h"

#include <cmath>
#include <utility>

#include "app/app_controller.h"
#include "base/text.h"
#include "shop/payment/payment_controller.h"

namespace bw {

std::string PurchaseHelper::GetPriceLabel(PurchaseType type) {
  const PaymentController& payment = *AppController::GetInstance().PaymentController;
  return FormatPrice(payment.GetCurrencyCodeForPackage(type), payment.GetPriceValueForPackage(type),
                     payment.GetPriceForPackage(type));
}

std::string PurchaseHelper::FormatPrice(std::string_view currencyCode, double value,
                                        std::string_view storeText) {
  // The letter case of the code doesn't matter, and a part of a rouble counts as a whole one:
  // 149.2 gives 150.
  if (EqualsIgnoreCase(currencyCode, "RUB")) return Format("{0} р.", std::ceil(value));
  if (EqualsIgnoreCase(currencyCode, "USD")) return Format("${0:N2}", value);
  return std::string(storeText);
}

float PurchaseHelper::OldPrice(PurchaseType type, double coins5Price) {
  using enum PurchaseType;
  static constexpr std::pair<PurchaseType, double> FACTORS[] = {
      {Coins6, 5}, {Coins7, 15}, {Coins8, 35}, {Coins9, 10.552762985229492}, {Action4, 5}, {ActionVip2, 35}};
  for (const auto& [product, factor] : FACTORS) {
    // With Coins5 at 1.99, Coins6 gives 5 * 1.99 = 9.95; a product outside the list gives 1.99
    // itself.
    if (product == type) return static_cast<float>(factor * coins5Price);
  }
  return static_cast<float>(coins5Price);
}

}  // namespace bw
