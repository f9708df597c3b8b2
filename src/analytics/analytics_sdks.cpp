/*
 * Keeps the three service clients together in one GameLocal object, hands out references to them,
 * and polls them in turn on each update.
 */
#include "analytics/analytics_sdks.h"

#include "engine/services.h"
#include "platform/analytics_sdk.h"
#include "platform/app_events_sdk.h"
#include "platform/cloud_sdk.h"

namespace bw {

namespace {

struct Sdks {
  AnalyticsSdk analytics{GetNetwork(), GetSettings()};
  AppEventsSdk appEvents{GetNetwork(), GetSettings()};
  CloudSdk cloud{GetNetwork(), GetSettings()};
};

}  // namespace

AnalyticsSdk& AnalyticsSdks::Analytics() {
  return GameLocal<Sdks>().analytics;
}

AppEventsSdk& AnalyticsSdks::AppEvents() {
  return GameLocal<Sdks>().appEvents;
}

CloudSdk& AnalyticsSdks::Cloud() {
  return GameLocal<Sdks>().cloud;
}

// The accessors are static and work without a component, but nothing here polls unless one is
// being updated.
void AnalyticsSdks::OnUpdate() {
  Analytics().Poll();
  AppEvents().Poll();
  Cloud().Poll();
}

}  // namespace bw
