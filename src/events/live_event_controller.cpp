/*
 * Loads an event's record, brings it up to date and then counts its time down, raising OnTimerTick
 * for the listeners. A refresh takes the same path without the load and also ends in RestartTimer.
 * The countdown writes into the holder's record, which GetTimeLeft reads.
 */
#include "events/live_event_controller.h"

#include <cmath>

#include "app/app_controller.h"
#include "engine/services.h"
#include "events/live_event_data_holder.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

constexpr int FIRST_EVENT_LEVEL = 10;

}  // namespace

void LiveEventController::Init() {
  UserDataHolder::OnFirstMapWin.Subscribe(this, &LiveEventController::OnFirstMapWin);
  StartRoutine(InitRoutine());
}

Routine LiveEventController::InitRoutine() {
  _holder.Load();
  co_await _holder.UpdateLoadedData();
  // Subscribed after the first update, so that a resume cannot start a refresh while that one is
  // still waiting.
  AppController::GetInstance().OnApplicationUnpause.Subscribe(this, &LiveEventController::RefreshEventData);
  RestartTimer();
}

void LiveEventController::RefreshEventData() {
  StartRoutine(Refresh());
}

Routine LiveEventController::Refresh() {
  co_await _holder.UpdateLoadedData();
  RestartTimer();
}

void LiveEventController::RestartTimer() {
  // Two countdowns running together would deduct each frame twice.
  _timer.Stop();
  _timer = StartRoutine(Timer());
}

Routine LiveEventController::Timer() {
  TimeSpan& timeLeft = _holder.Record().TimeLeft;
  OnTimerTick.Raise(timeLeft);
  for (float sinceTick = 0; IsActive();) {
    co_await NextFrame();
    timeLeft -= TimeSpan::FromSeconds(Time::Delta());
    sinceTick += Time::Delta();
    if (sinceTick < 1) continue;
    // Keeps the fraction so that ticks do not drift: after a long frame, 2.3 raises one tick and
    // leaves 0.3.
    sinceTick -= std::floor(sinceTick);
    OnTimerTick.Raise(timeLeft);
  }
  // The last frame usually overshoots, so the listeners get an exact zero.
  timeLeft = TimeSpan();
  OnTimerTick.Raise(timeLeft);
}

TimeSpan LiveEventController::GetTimeLeft() const {
  return _holder.Record().TimeLeft;
}

bool LiveEventController::IsOpenUpTo(int levelInLastSeason) {
  const OpenedLevelData opened = UserDataHolder::GetOpenedLevel();
  if (opened.OpenedSeason <= 0 && opened.OpenedLevel < FIRST_EVENT_LEVEL) return false;
  // With 4 seasons, one whose index is below 3 passes at once; in season 3 the level decides.
  return opened.OpenedSeason < AppController::GetSeasonsCount() - 1 ||
         opened.OpenedLevel <= levelInLastSeason;
}

// Measures the time left by the clock rather than by the frame countdown, so time that passed
// without frames counts too.
bool LiveEventController::CountsWins() const {
  return IsEventAvailable() && _holder.GetLeftTime() > TimeSpan();
}

}  // namespace bw
