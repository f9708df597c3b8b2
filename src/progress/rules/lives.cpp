/*
 * Spends, regrows and grants lives. Regrowth is worked out from the clock and the stored LiveTime:
 * CalcualteLives turns the time passed into whole lives, keeps the rest as the timer and saves.
 * Bought unlimited time is a flag with a number of seconds, lowered by ticks during play and by
 * the time away on return. While lives are endless, GetLives reports a full set whatever number is
 * stored.
 */
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "progress/rules/progress_state.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

bool AreLivesEndless() {
  return UserDataHolder::GetLocalUnlimUnlimStatus() || UserDataHolder::Session().EndlessLives;
}

// Returns the seconds that the next life has been growing.
float RegrowLives(UserData& data) {
  const DateTime now = GetClock().Now();
  // Without this the elapsed time would be negative, and no life would grow until the clock
  // reached the old time again.
  if (now < data.LiveTime) {
    Log::Info(Format("The clock went back: the wait for a life moves from {0} to {1}",
                     data.LiveTime.ToString(), now.ToString()));
    data.LiveTime = now;
  }
  const double elapsed = (now - data.LiveTime).TotalSeconds();
  if (elapsed > LIVE_RESTORE_TIME) {
    const int grown = std::min(static_cast<int>(elapsed / LIVE_RESTORE_TIME), MAX_LIVES);
    // Moves ahead by whole lives only, so the time already waited for the next one is kept. If a
    // life takes 1800 seconds, 4000 seconds give 2 lives, and 400 seconds count towards the third.
    data.LiveTime = data.LiveTime.AddSeconds(grown * LIVE_RESTORE_TIME);
    data.Lives = std::min(data.Lives + grown, MAX_LIVES);
    GetState().fakeLives = std::min(std::min(GetState().fakeLives, MAX_LIVES) + grown, MAX_LIVES);
  }
  return static_cast<float>(std::fmod(elapsed, LIVE_RESTORE_TIME));
}

}  // namespace

// Leaves a number at or above the maximum as it is. Saving is up to the caller.
void ProgressRules::GiveLifeBack() {
  int& lives = UserDataHolder::Data().Lives;
  if (lives < MAX_LIVES) ++lives;
}

int UserDataHolder::GetLives() {
  if (!IsLoaded()) return 0;
  return AreLivesEndless() ? MAX_LIVES : Data().Lives;
}

int UserDataHolder::GetFakeLives() {
  return GetState().fakeLives;
}

void UserDataHolder::CalcualteLives() {
  UserData& data = Data();
  if (data.Lives < MAX_LIVES) GetState().lifeTimer = RegrowLives(data);
  // A second check instead of an else, because the regrowth above may just have filled the lives.
  if (data.Lives >= MAX_LIVES) GetState().lifeTimer = LIVE_RESTORE_TIME;
  WriteUserData();
}

void UserDataHolder::RestoreLive() {
  GiveLifeBack();
  CalcualteLives();
}

void UserDataHolder::RestoreLives() {
  Data().Lives = MAX_LIVES;
  CalcualteLives();
  GiveCoins(-LIVES_PRICE, CoinsEvent::BeforeSave);
}

float UserDataHolder::GetTimer() {
  return GetState().lifeTimer;
}

// Moves the timers between two recalculations. The lives themselves grow only in CalcualteLives,
// by the clock.
void UserDataHolder::IncreaseTimer() {
  GetState().lifeTimer += 1;
  if (GetState().isUnlimitedEnabled) GetState().unlimitedTime += 1;
}

bool UserDataHolder::GetUnlimitedState() {
  return GetState().isUnlimitedEnabled;
}

int UserDataHolder::GetUnlimitedTime() {
  return GetState().unlimitedTime;
}

float UserDataHolder::GetLiveTimeSpan() {
  // The wait until all lives are back: with 2 missing at 1800 seconds each and 400 already waited,
  // 3200 remain.
  const double missing = static_cast<double>(MAX_LIVES) - Data().Lives;
  return static_cast<float>(missing * LIVE_RESTORE_TIME -
                            (GetClock().Now() - Data().LiveTime).TotalSeconds());
}

void UserDataHolder::StartBattle() {
  UserData& data = Data();
  // Tops up the stored number, so that a player with endless lives can start from 0.
  if (AreLivesEndless()) data.Lives = std::max(data.Lives, MAX_LIVES);
  // With no lives left nothing is spent and nothing is reported, so a caller that must refuse the
  // game has to ask GetLives first.
  if (data.Lives > 0) {
    // Keeps the number from before the life is taken.
    GetState().fakeLives = data.Lives;
    // The wait starts when the first life leaves a full set. An old LiveTime would let the life
    // grow back at once.
    if (data.Lives == MAX_LIVES) data.LiveTime = GetClock().Now();
    // Only bought unlimited time spares the life. With the session's endless lives it is still
    // taken, and the next start tops it up.
    if (!data.LocalUnlimUnlimitedSolution) --data.Lives;
  }
  CalcualteLives();
}

void ProgressRules::GrantUnlimitedLives(int seconds) {
  UserDataHolder::UpdateLocalUnlimActionPurchase(seconds);
  // Raised after the grant is stored, so listeners read the new state.
  UserDataHolder::PlayerUnlimChanged.Raise();
}

bool UserDataHolder::GetLocalUnlimUnlimStatus() {
  return Data().LocalUnlimUnlimitedSolution;
}

TimeSpan UserDataHolder::GetLocalUnlimAppEndUnlimTime() {
  return TimeSpan::FromSeconds(Data().LocalUnlimUnlimTimeLeft);
}

void UserDataHolder::UpdateLocalUnlimActionPurchase(int seconds) {
  UserData& data = Data();
  // Makes the next TryReplaceLocalUnlimPurcahaseTime skip its deduction once.
  GetState().localUnlimJustBuy = true;
  data.LastEnterDateTimeLocalUnlim = GetClock().UtcNow();
  data.LastOfferPurchaseTimeLocalUnlim = data.LastEnterDateTimeLocalUnlim.ToString(UserData::TIME_PATTERN);
  data.LocalUnlimUnlimitedSolution = true;
  // An older save may hold a negative time, which must not eat into the grant.
  data.LocalUnlimUnlimTimeLeft = std::max(data.LocalUnlimUnlimTimeLeft, 0);
  // Adds to what is left: 600 seconds and a grant of 3600 make 4200.
  Increase(data.LocalUnlimUnlimTimeLeft, seconds);
  Log::Info(Format("Unlim status {0}", data.LocalUnlimUnlimTimeLeft));
  WriteUserData();
}

void UserDataHolder::UpdateLocalUnlimTimer() {
  // Stops at 0 but leaves the unlimited flag set; ClearLocalUnlimStatusThroughMap is what ends
  // that state.
  if (Data().LocalUnlimUnlimTimeLeft > 0) --Data().LocalUnlimUnlimTimeLeft;
}

void UserDataHolder::RefreshLocalUnlimLastEnterTime() {
  Data().LastEnterDateTimeLocalUnlim = GetClock().UtcNow();
  WriteUserData();
}

void UserDataHolder::TryReplaceLocalUnlimPurcahaseTime() {
  UserData& data = Data();
  if (!data.LocalUnlimUnlimitedSolution) return;
  const DateTime now = GetClock().UtcNow();
  const bool restarts =
      data.LastEnterDateTimeLocalUnlim.IsEmpty() || std::exchange(GetState().localUnlimJustBuy, false);
  // The last visit moves to now before any return below, so the same absence isn't deducted twice.
  const TimeSpan away = now - std::exchange(data.LastEnterDateTimeLocalUnlim, now);
  if (restarts || away == TimeSpan()) return;
  // A negative absence means that the clock went back since the last visit, which ends the
  // unlimited time.
  if (away < TimeSpan()) return ClearLocalUnlimStatusThroughMap();
  // Not below 0: a long absence would leave the map's countdown showing a negative time until it ends.
  data.LocalUnlimUnlimTimeLeft =
      static_cast<int>(std::max<int64_t>(data.LocalUnlimUnlimTimeLeft - away.WholeSeconds(), 0));
  WriteUserData();
}

void UserDataHolder::ClearLocalUnlimStatusThroughMap() {
  UserData& data = Data();
  data.LocalUnlimUnlimitedSolution = false;
  data.LocalUnlimUnlimTimeLeft = 0;
  data.LastOfferPurchaseTimeLocalUnlim = GetClock().UtcNow().AddDays(-1).ToString(UserData::TIME_PATTERN);
  WriteUserData();
}

}  // namespace bw
