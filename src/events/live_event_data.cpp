/*
 * Works out which run of an event is current and keeps the player's progress attached to it. A
 * term comes from the server's list or is computed from the repeating schedule, and Merge fits it
 * into the record. Depending on the ids, Merge keeps the run, replaces it and clears the progress,
 * or passes the progress on. The end date and the time left are stored together, and Resync
 * reconciles them after a load.
 */
#include "events/live_event_data.h"

#include <algorithm>

#include "base/json.h"

namespace bw {
namespace {

constexpr std::string_view ID_KEY = "id";
constexpr std::string_view TIMER_END_KEY = "date_end";
constexpr std::string_view SECONDS_LEFT_KEY = "left_seconds";
constexpr std::string_view TIMER_START_KEY = "date_start";
constexpr std::string_view EVENT_DURATION_KEY = "seconds_duration";
constexpr std::string_view EVENT_DAYS_PERIOD_KEY = "days_period";
constexpr std::string_view ALL_EVENTS_KEY = "events";
constexpr std::string_view EVENT_TYPE_KEY = "event_type";

}  // namespace

LiveEventTerm LiveEventTerm::CreateDataFromLocalJson(const Json& json, const LiveEventKeys& keys,
                                                     DateTime now) {
  const Json& schedule = json.GetObject(keys.scheduleKey);
  const auto firstStart = DateTime::Parse(schedule.GetString(TIMER_START_KEY));
  if (!firstStart) throw JsonError("Wrong date/time format, or could not found key: date_start");
  const int64_t period = TimeSpan::FromDays(schedule.GetInt(EVENT_DAYS_PERIOD_KEY)).Ticks();
  // Checked before the division by the period below.
  if (period <= 0) throw JsonError("Wrong period, or could not found key: days_period");
  const TimeSpan duration = TimeSpan::FromSeconds(schedule.GetInt(EVENT_DURATION_KEY));

  // Rounds up to the number of runs that are over. With a start on day 0, a period of 7 days and a
  // duration of 3, day 5 is 2 days overdue, which makes 1 ended run; the next starts on day 7, so
  // nothing is left. On day 8 the same run has 2 days left.
  const int64_t overdue = (now - (*firstStart + duration)).Ticks();
  const int64_t endedRuns = overdue > 0 ? (overdue + period - 1) / period : 0;
  const DateTime start = *firstStart + TimeSpan::FromTicks(endedRuns * period);
  const TimeSpan left = start > now ? TimeSpan() : start + duration - now;
  return {SCHEDULED_ID, now + left, left};
}

std::optional<LiveEventTerm> LiveEventTerm::CreateDataFromRemoteJson(const Json& json,
                                                                     const LiveEventKeys& keys,
                                                                     DateTime now) {
  // The caller treats nothing as a failed request and turns to the schedule. The empty term at the
  // end is a real answer, with id 0, and keeps the schedule out.
  if (!json[ALL_EVENTS_KEY].IsArray()) return std::nullopt;
  for (const Json& entry : json.GetArray(ALL_EVENTS_KEY)) {
    const TimeSpan left = TimeSpan::FromSeconds(entry.GetInt(SECONDS_LEFT_KEY));
    if (entry.GetInt(EVENT_TYPE_KEY) == keys.typeId && left > TimeSpan())
      return LiveEventTerm{entry.GetInt(ID_KEY), now + left, left};
  }
  return LiveEventTerm();
}

void LiveEventTerm::Resync(DateTime now) {
  // With 60 seconds left and the end 40 away, both become 40. If the clock went back an hour, the
  // end is 3660 away, and 60 stays.
  TimeLeft = std::min(TimeLeft, EndTime - now);
  EndTime = now + TimeLeft;
}

Json LiveEventData::ToJsonObject() const {
  Json json = Json::Object();
  json.Set(ID_KEY, id)
      .Set(TIMER_END_KEY, EndTime.ToString("o"))
      .Set(SECONDS_LEFT_KEY, TimeLeft.WholeSeconds());
  WriteProgress(json);
  return json;
}

void LiveEventData::CreateDataFromStoredJson(const Json& json, DateTime now) {
  id = json.GetInt(ID_KEY);
  EndTime = DateTime::Parse(json.GetString(TIMER_END_KEY)).value_or(DateTime());
  TimeLeft = TimeSpan::FromSeconds(json.GetDouble(SECONDS_LEFT_KEY));
  EventInfoShowStage = json.GetInt(BRIEFING_SHOWN_KEY);
  ReadProgress(json);
  Resync(now);
  // Comes after ReadProgress, so that the progress of a run that ended in the meantime is dropped
  // again. The id stays for Merge to compare.
  if (TimeLeft < TimeSpan()) Reset();
}

void LiveEventData::Merge(LiveEventTerm fresh, DateTime now) {
  // Ids above 0 are the server's; a scheduled or unknown run has its own rules.
  if (id <= 0) return MergeIntoUnlisted(fresh, now);
  // The same run goes on: the server's time replaces ours, and the progress is untouched.
  if (fresh.id == id) {
    TimeLeft = fresh.TimeLeft;
    EndTime = now + TimeLeft;
    return;
  }
  // Another listed run replaces this one at once, even if this one has time left.
  if (fresh.id > 0) return StartOver(fresh);
  // A run from the server, once seen, lasts its time whether or not the server still lists it.
  Resync(now);
  if (TimeLeft < TimeSpan()) StartOver(fresh);
}

// A scheduled run gives way to whatever comes, and hands its progress on unless it has ended.
void LiveEventData::MergeIntoUnlisted(LiveEventTerm fresh, DateTime now) {
  if (EndTime <= now) {
    StartOver(fresh);
  } else {
    Resync(now);
  }
  if (fresh.id < 0) fresh.EndTime = now + std::min(TimeLeft, fresh.TimeLeft);
  LiveEventTerm::operator=(fresh);
}

void LiveEventData::Reset() {
  ResetProgress();
  EventInfoShowStage = 0;
}

void LiveEventData::StartOver(const LiveEventTerm& term) {
  // Assigns just the id, the end and the time left; the rest of the record is left to Reset.
  LiveEventTerm::operator=(term);
  Reset();
}

}  // namespace bw
