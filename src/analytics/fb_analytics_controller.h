/*
 * Offers the Facebook reports as static methods that need no instance, while the component itself
 * only follows the life of the app and activates on creation and on each return from a pause.
 */
#pragma once

#include <optional>
#include <string_view>

#include "base/json.h"
#include "engine/scene/component.h"
#include "shop/purchase_type.h"

namespace bw {

// The number is what goes out as fb_content_type: Bank is 0, Offer 1 and Other 2. Reordering these
// would change the meaning of the events.
enum class InitiatedCheckoutType { Bank, Offer, Other };

// Reports activations, checkouts and purchases to Facebook's app events.
class FBAnalyticsController : public Component {
 public:
  static void ActivateFB();
  static InitiatedCheckoutType GetInitiatedCheckoutType(PurchaseType purchaseType);
  static void SendInitiatedCheckout(PurchaseType purchaseType, std::string_view id, std::string_view currency,
                                    float valueToSum);
  static void SendPurchased(PurchaseType purchaseType, std::string_view id, std::string_view currency,
                            float valueToSum);
  static void SendEvent(std::string_view name, std::optional<float> valueToSum = {}, const Json& params = {});
  static void SendEventForLogPurchase(float valueToSum, std::string_view currency, const Json& params);

 private:
  void OnCreate() override { ActivateFB(); }
  void OnApplicationPause(bool paused) override;
};

}  // namespace bw
