/*
 * Reads the last event's time and the session count from the tracker's table; a missing or
 * unreadable time gives the empty date, and a missing count gives 0.
 */
#include "analytics/tracker/configuration.h"

#include "analytics/tracker/cached_player_prefs.h"
#include "base/log.h"

namespace bw::MobileEventTracker {

DateTime Configuration::LastEventTime() {
  return DateTime::Parse(CachedPlayerPrefs::GetString(LAST_EVENT_TIME_KEY).value_or("")).value_or(DateTime());
}

int Configuration::SessionCount() {
  return CachedPlayerPrefs::GetInt(SESSION_KEY);
}

void IConfigurable::Log(std::string_view message) const {
  // Qualified, since a plain Log would name this method.
  if (_configuration && _configuration->IsDebug) bw::Log::Info(message);
}

}  // namespace bw::MobileEventTracker
