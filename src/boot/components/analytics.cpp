/*
 * Adds the three analytics components to the caller's registry, each under a fixed text name.
 */
#include "analytics/analytics_sdks.h"
#include "analytics/fb_analytics_controller.h"
#include "analytics/tracker/event_tracker.h"
#include "boot/components/components.h"

namespace bw {

void RegisterAnalyticsComponents(ComponentRegistry& registry) {
  registry.Add<AnalyticsSdks>("AnalyticsSdks");
  registry.Add<FBAnalyticsController>("FBAnalyticsController");
  // The registered name leaves out the MobileEventTracker namespace that the type itself needs.
  registry.Add<MobileEventTracker::EventTracker>("EventTracker");
}

}  // namespace bw
