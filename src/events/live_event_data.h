#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace bw {

class Json;

// What one kind of event is called on the server, in its built-in schedule, in the store and in the log.
struct LiveEventKeys {
  int typeId;
  std::string_view settingsPath;
  std::string_view scheduleKey;
  std::string_view checkpointsKey;
  std::string_view dataKey;
  std::string_view logPrefix;
};

// One run of an event: which it is, and how long it lasts.
struct LiveEventTerm {
  static constexpr int SCHEDULED_ID = -1;

  // The run that the built-in schedule has now, or one with no time left between two runs. Throws JsonError
  // at a schedule that makes no sense.
  static LiveEventTerm CreateDataFromLocalJson(const Json& json, const LiveEventKeys& keys, DateTime now);
  // Empty when the server runs no such event, and nothing when the reply is no list of events.
  static std::optional<LiveEventTerm> CreateDataFromRemoteJson(const Json& json, const LiveEventKeys& keys,
                                                               DateTime now);

  // Makes the end and the time left agree on whichever is sooner, so that setting the clock back gains
  // nothing.
  void Resync(DateTime now);

  // The server's id, SCHEDULED_ID, or 0 when nothing is known.
  int id = 0;
  DateTime EndTime;
  TimeSpan TimeLeft;
};

// An event's record: its current run, and how far the player has come in it.
struct LiveEventData : LiveEventTerm {
  virtual ~LiveEventData() = default;

  virtual const LiveEventKeys& Keys() const = 0;
  virtual void SetCheckpointsInfo(const Json& json) = 0;

  Json ToJsonObject() const;
  // Also deducts the time that the game was not running.
  void CreateDataFromStoredJson(const Json& json, DateTime now);
  // Takes in what the server or the schedule says. The progress stays for as long as the run does.
  void Merge(LiveEventTerm fresh, DateTime now);

  // How many of the event's announcements the player has seen.
  int EventInfoShowStage = 0;

 protected:
  static constexpr std::string_view BRIEFING_SHOWN_KEY = "briefing_shown";
  static constexpr std::string_view EVENT_PROGRESS_KEY = "event_progress";

  virtual void ResetProgress() = 0;
  virtual void ReadProgress(const Json& json) = 0;
  // Adds the progress and the stage.
  virtual void WriteProgress(Json& json) const = 0;

 private:
  void Reset();
  void StartOver(const LiveEventTerm& term);
  void MergeIntoUnlisted(LiveEventTerm fresh, DateTime now);
};

}  // namespace bw
