/*
 * Moves an event's record between the store, the server and the built-in schedule. Load comes
 * first and restores what was saved; UpdateLoadedData then obtains a term, merges it and writes
 * the result back. A request that fails leaves the term empty, which is the signal to use the
 * schedule.
 */
#include "events/live_event_data_holder.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "progress/crypt_helper.h"
#include "progress/player_prefs_saver.h"

namespace bw {
namespace {

DateTime Now() {
  return GetClock().UtcNow();
}

int SecretKey() {
  return CryptHelper::KeyFromSettings("events");
}

std::string RequestUrl() {
  return GetSettings().GetString("events.url");
}

}  // namespace

void LiveEventDataHolder::Load() {
  LiveEventData& record = Record();
  const auto read = [&record](const Json& json) { record.CreateDataFromStoredJson(json, Now()); };
  PlayerPrefsSaver::ReadObject(record.Keys().dataKey, read, SecretKey());
  // Checkpoints come from the local configuration on each load and are not part of the stored
  // record.
  record.SetCheckpointsInfo(LoadLocalEventData()[record.Keys().checkpointsKey]);
}

const Json& LiveEventDataHolder::LoadLocalEventData() {
  // For the royal rumble this is config/events/RoyalRumble.json, which holds both the schedule and
  // the checkpoints.
  return GetResources().GetJson(Format("config/events/{0}.json", Record().Keys().settingsPath));
}

Routine LiveEventDataHolder::UpdateLoadedData() {
  std::optional<LiveEventTerm> term;
  // A build that has no events server set goes by the schedule, as it would offline.
  if (!RequestUrl().empty() && GetNetwork().IsReachable()) co_await StartRemoteRequest(term);
  // A reply that lists no such event still fills the term, so the schedule is not consulted then.
  if (!term) term = LiveEventTerm::CreateDataFromLocalJson(LoadLocalEventData(), Record().Keys(), Now());
  MergeEventData(*term);
}

// The answer refers to a local of the awaiting routine, which has to stay suspended until this one
// ends.
Routine LiveEventDataHolder::StartRemoteRequest(std::optional<LiveEventTerm>& answer) {
  const HttpHandle response = GetNetwork().Send(HttpRequest::Get(RequestUrl()));
  // Unscaled time keeps the limit at 10 real seconds even if the game's time is slowed or stopped.
  const double deadline = Time::UnscaledSinceStart() + REQUEST_TIMEOUT;
  while (!response->done && Time::UnscaledSinceStart() < deadline) co_await NextFrame();

  const LiveEventKeys& keys = Record().Keys();
  if (!response->Succeeded()) {
    Log::Warning(Format("{0}{1}", keys.logPrefix, response->done ? response->error : "No reply"));
  } else if (const auto reply = Json::TryParse(response->body)) {
    // The clock is read after the wait: the end is reckoned as now plus the seconds left, and an
    // earlier reading would place it too soon.
    answer = LiveEventTerm::CreateDataFromRemoteJson(*reply, keys, Now());
  } else {
    Log::Warning(Format("{0}The reply is not JSON", keys.logPrefix));
  }
}

void LiveEventDataHolder::MergeEventData(const LiveEventTerm& newData) {
  Record().Merge(newData, Now());
  // Saved at once, so that the next launch starts from the merged run.
  WriteData();
}

void LiveEventDataHolder::WriteData() {
  PlayerPrefsSaver::WriteScrambled(Record().Keys().dataKey, Record().ToJsonObject().Dump(),
                                   PlayerPrefsSaver::Flush::Now, SecretKey());
}

TimeSpan LiveEventDataHolder::GetLeftTime() {
  return Record().EndTime - Now();
}

}  // namespace bw
