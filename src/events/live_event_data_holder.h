#pragma once

#include <optional>

#include "engine/routines/routine.h"
#include "events/live_event_data.h"

namespace bw {

// Keeps an event's record in step with the store, the events server and the built-in schedule.
class LiveEventDataHolder {
 public:
  // A server that takes longer counts as having failed: one that never answered would keep the event from
  // starting until the next launch.
  static constexpr float REQUEST_TIMEOUT = 10;

  virtual ~LiveEventDataHolder() = default;

  virtual LiveEventData& Record() = 0;

  // Reads the stored record, if there is a sound one, and the checkpoints.
  void Load();
  // Asks the server, or else the schedule, and merges the answer. With no server to ask it ends at once.
  Routine UpdateLoadedData();
  void MergeEventData(const LiveEventTerm& newData);
  void WriteData();
  // By the wall clock, where the record's TimeLeft goes by the frames.
  TimeSpan GetLeftTime();

 private:
  const Json& LoadLocalEventData();
  Routine StartRemoteRequest(std::optional<LiveEventTerm>& answer);
};

template <class EventData>
class EventDataHolder : public LiveEventDataHolder {
 public:
  LiveEventData& Record() override { return Data; }

  EventData Data;
};

}  // namespace bw
