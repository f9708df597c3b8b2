#pragma once

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace bw {

class LiveEventDataHolder;

// What the timed events share. Each has one controller under the application object, which refreshes the
// event at start-up and on every resume, and counts its time down.
class LiveEventController : public Component {
 public:
  void Init();
  void RefreshEventData();

  TimeSpan GetTimeLeft() const;
  bool IsActive() const { return GetTimeLeft() > TimeSpan(); }
  // Whether the player's place on the map allows the event.
  virtual bool IsEventAvailable() const = 0;
  bool IsRunning() const { return IsActive() && IsEventAvailable(); }
  // The map calls it on arrival.
  virtual void TryToOpenEventInfoWindow() {}

  // With the time left: as the countdown starts, once a second, and with zero at its end.
  Event<TimeSpan> OnTimerTick;

 protected:
  // The holder is a member of the subclass.
  explicit LiveEventController(LiveEventDataHolder& holder) : _holder(holder) {}

  // Before the win moves the furthest open level on.
  virtual void OnFirstMapWin() {}
  // Events open after the first ten levels. In the last season they close once the furthest open level's
  // index is past the given one.
  static bool IsOpenUpTo(int levelInLastSeason);
  bool CountsWins() const;

 private:
  Routine InitRoutine();
  Routine Refresh();
  void RestartTimer();
  Routine Timer();

  LiveEventDataHolder& _holder;
  RoutineHandle _timer;
};

}  // namespace bw
