/*
 * Takes events from JSON text to the sender, and drives the sender and the queue's worker once a
 * frame. Both work on the one EventStorage, so what the sender queues is there for the worker to
 * post. A pause or a quit moves the events still in flight into the stored queue and then flushes
 * the table.
 */
#include "analytics/tracker/event_tracker.h"

#include "analytics/tracker/cached_player_prefs.h"
#include "analytics/tracker/tmp_cache.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw::MobileEventTracker {

void EventTracker::OnCreate() {
  if (_instance) return GetNode().Destroy();
  _instance = this;
}

void EventTracker::OnUpdate() {
  _sender.Update();
  _worker.Update();
}

void EventTracker::SetConfiguration(const ConfigurationPtr& configuration) {
  IConfigurable::SetConfiguration(configuration);
  _sender.SetConfiguration(configuration);
  _storage.SetConfiguration(configuration);
  _worker.SetConfiguration(configuration);
  if (!configuration) return;
  CachedPlayerPrefs::EnableEncryption(configuration->IsSecurityModeEnabled);
  GetNetwork().SetConnectionsPerHost(configuration->DefaultConnectionLimit);
}

void EventTracker::Send(std::string_view jsonString) {
  try {
    _sender.Send(Json::Parse(jsonString));
    if (GetConfiguration())
      CachedPlayerPrefs::SetString(Configuration::LAST_EVENT_TIME_KEY, GetClock().UtcNow().ToString("o"));
  } catch (const std::exception& exception) {
    bw::Log::Exception(exception);
    Log(Format("JSON parse error {0}", exception.what()));
  }
}

void EventTracker::Flush() const {
  Log("Flushed PlayerPrefs");
  // The events in flight have to reach the queue first, or the flush below would miss them.
  TmpCache::Flush();
  CachedPlayerPrefs::Flush();
}

}  // namespace bw::MobileEventTracker
