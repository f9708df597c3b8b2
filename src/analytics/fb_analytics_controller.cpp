/*
 * Turns activations, checkouts and purchases into calls on the app events client. Creation and
 * each return from a pause both go through ActivateFB. The checkout and purchase methods describe
 * the product with the same ProductParameters, then go their own ways, as a named event or as a
 * purchase.
 */
#include "analytics/fb_analytics_controller.h"

#include "analytics/analytics_sdks.h"
#include "platform/app_events_sdk.h"

namespace bw {

namespace {

Json ProductParameters(PurchaseType type, std::string_view id, std::string_view currency) {
  const auto contentType = static_cast<int>(FBAnalyticsController::GetInitiatedCheckoutType(type));
  return Json::Object({{"fb_content_type", contentType}, {"fb_content_id", id}, {"fb_currency", currency}});
}

}  // namespace

void FBAnalyticsController::OnApplicationPause(bool paused) {
  if (!paused) ActivateFB();
}

void FBAnalyticsController::ActivateFB() {
  AppEventsSdk& sdk = AnalyticsSdks::AppEvents();
  if (sdk.IsInitialized()) return sdk.ActivateApp();
  // Activation waits until the client has started. The lambda holds only a reference, so the
  // client must outlive its own start-up.
  sdk.Init([&sdk] { sdk.ActivateApp(); });
}

InitiatedCheckoutType FBAnalyticsController::GetInitiatedCheckoutType(PurchaseType purchaseType) {
  using enum PurchaseType;
  // Both ends count, and the comparison goes by the order in which PurchaseType declares its
  // values, so a value inserted inside a range becomes Bank.
  const auto isWithin = [=](PurchaseType first, PurchaseType last) {
    return purchaseType >= first && purchaseType <= last;
  };
  if (isWithin(Coins1, Coins4) || isWithin(Coins5, Coins9) || isWithin(Coins10, CoinsPack2))
    return InitiatedCheckoutType::Bank;
  // Offer is what remains, so a new purchase type outside the ranges lands here.
  return purchaseType == Unlimited ? InitiatedCheckoutType::Other : InitiatedCheckoutType::Offer;
}

void FBAnalyticsController::SendInitiatedCheckout(PurchaseType purchaseType, std::string_view id,
                                                  std::string_view currency, float valueToSum) {
  SendEvent("fb_mobile_initiated_checkout", valueToSum, ProductParameters(purchaseType, id, currency));
}

void FBAnalyticsController::SendPurchased(PurchaseType purchaseType, std::string_view id,
                                          std::string_view currency, float valueToSum) {
  // The currency goes out twice: as an argument and as fb_currency in the parameters.
  SendEventForLogPurchase(valueToSum, currency, ProductParameters(purchaseType, id, currency));
}

void FBAnalyticsController::SendEvent(std::string_view name, std::optional<float> valueToSum,
                                      const Json& params) {
  AnalyticsSdks::AppEvents().LogAppEvent(name, valueToSum, params);
}

void FBAnalyticsController::SendEventForLogPurchase(float valueToSum, std::string_view currency,
                                                    const Json& params) {
  AnalyticsSdks::AppEvents().LogPurchase(valueToSum, currency, params);
}

}  // namespace bw
