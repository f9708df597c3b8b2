/*
 * Delays an adapter's actions on the application object and checks a Ref before running them,
 * since they capture the adapter itself.
 */
#include "shop/ads/ads_adapter.h"

#include "app/app_controller.h"

namespace bw {

void IAdsAdapter::InvokeAfter(float seconds, Action action) {
  AppController::GetInstance().After(seconds, [self = Ref(this), action = std::move(action)] {
    if (self) action();
  });
}

}  // namespace bw
