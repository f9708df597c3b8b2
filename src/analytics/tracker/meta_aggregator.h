#pragma once

#include <cstdint>
#include <vector>

#include "analytics/tracker/configuration.h"
#include "base/json.h"

namespace bw::MobileEventTracker {

// Counts sessions, and adds the session's and the product's data to events and packets.
class MetaAggregator : public IConfigurable {
 public:
  static int64_t UnixTimeNow();
  // The event without what a packet carries once for all its events.
  static Json PrepareForSave(Json node);
  static void UpdateBacktime(Json& obj);

  void Fill(Json& obj);
  void UpdateSession();
  void SetDataFromConfiguration(Json& obj) const;
  void SetDefaultData(Json& obj) const;
  Json CreatePackage(std::vector<Json> objects) const;
  // One queued event made whole again, as if sent alone: its age, then the default data.
  void RestoreQueuedEvent(Json& obj) const {
    UpdateBacktime(obj);
    SetDefaultData(obj);
  }

 private:
  int64_t _lastReceivedEventTime = 0;
};

}  // namespace bw::MobileEventTracker
