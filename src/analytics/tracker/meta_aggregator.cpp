/*
 * Stamps events with the time, the session and the configured product data, and strips what a
 * packet carries once. A new event goes through Fill, which first brings the session up to date; a
 * stored one gets its age when CreatePackage builds the packet. The session number and the last
 * event's time live in the player prefs, so a session can span several runs.
 */
#include "analytics/tracker/meta_aggregator.h"

#include "analytics/tracker/cached_player_prefs.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"

namespace bw::MobileEventTracker {

namespace {

constexpr const char* RECIEVED_TIME_KEY = "mtLastRecievedEventTime";

}  // namespace

int64_t MetaAggregator::UnixTimeNow() {
  return GetClock().UtcNow().ToUnixSeconds();
}

Json MetaAggregator::PrepareForSave(Json node) {
  // received_time is left in, because UpdateBacktime needs it to work out the event's age later.
  for (const char* key : {"app", "tracker_version", "session_timeout_value", "session_timeout"})
    node.Remove(key);
  return node;
}

void MetaAggregator::UpdateBacktime(Json& obj) {
  const int64_t received = obj.GetLong("received_time");
  // An event received at 1000 and packed at 1060 gets a _backtime of 60.
  if (received > 0) obj.Set("_backtime", static_cast<int>(UnixTimeNow() - received));
}

void MetaAggregator::Fill(Json& obj) {
  UpdateSession();
  if (obj.GetString("app") != "crosspromo") SetDataFromConfiguration(obj);
}

void MetaAggregator::UpdateSession() {
  const int64_t now = UnixTimeNow();
  if (GetConfiguration() && !CachedPlayerPrefs::HasKey(Configuration::SESSION_KEY)) {
    CachedPlayerPrefs::SetInt(Configuration::SESSION_KEY, 1);
    Log("mtSessionId key not exists");
  } else if (GetConfiguration()) {
    Log("mtSessionId key exists");
    if (CachedPlayerPrefs::HasKey(RECIEVED_TIME_KEY))
      _lastReceivedEventTime = CachedPlayerPrefs::GetLong(RECIEVED_TIME_KEY);
    // The gap is measured from the previous event, not from the session's start. With a
    // SessionDuration of 30, an event 30 seconds after the last keeps the session and one after 31
    // starts the next.
    const int64_t pause = now - _lastReceivedEventTime;
    Log(Format("delta time: {0}", pause));
    if (GetConfiguration()->SessionDuration < pause) {
      CachedPlayerPrefs::SetInt(Configuration::SESSION_KEY, Configuration::SessionCount() + 1);
      Log("session incresed");
    }
  }
  Log(Format("Value of the session is set to {0}", Configuration::SessionCount()));
  _lastReceivedEventTime = now;
  if (now > 0) CachedPlayerPrefs::SetLong(RECIEVED_TIME_KEY, now);
}

void MetaAggregator::SetDataFromConfiguration(Json& obj) const {
  if (!GetConfiguration()) return;
  SetDefaultData(obj);
  // A count that the event brought itself is kept; only zero is replaced.
  if (GetConfiguration()->IsAutoSessionCounter && obj.GetInt("session_count") == 0)
    obj.Set("session_count", Configuration::SessionCount());
}

void MetaAggregator::SetDefaultData(Json& obj) const {
  const ConfigurationPtr& configuration = GetConfiguration();
  if (!configuration) return;
  obj.Set("app", configuration->AppName);
  obj.Set("tracker_version", configuration->ModuleVersion);
  obj.Set("session_timeout", configuration->IsAutoSessionCounter);
  obj.Set("session_timeout_value", configuration->SessionDuration);
  obj.Set("received_time", UnixTimeNow());
}

Json MetaAggregator::CreatePackage(std::vector<Json> objects) const {
  Json base = Json::Object();
  SetDefaultData(base);
  for (Json& event : objects) UpdateBacktime(event);
  return Json::Object({{"base", base}, {"packet", Json::ArrayOf(objects)}});
}

}  // namespace bw::MobileEventTracker
