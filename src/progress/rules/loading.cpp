/*
 * Loads the player's records into the shared state and gives the other rules access to them.
 * LoadUserData must run before anything that uses Data, which throws until then; it also settles
 * what changed while the game was closed, such as regrown lives.
 */
#include <stdexcept>

#include "progress/player_prefs_saver.h"
#include "progress/rules/progress_state.h"

namespace bw {

using ProgressRules::GetState;

void UserDataHolder::LoadOptions() {
  Options() = PlayerPrefsSaver::ReadUserOptions();
}

void UserDataHolder::SaveOptions() {
  PlayerPrefsSaver::WriteUserOptions(Options());
}

UserOptions& UserDataHolder::Options() {
  return GetState().options;
}

void UserDataHolder::LoadUserData() {
  // Asked before the read, because the read moves a record it can't decode to another key, and its
  // owner would then pass for a new player.
  const bool isFirstLaunch = !PlayerPrefsSaver::IsHaveUserData();
  GetState().userData = PlayerPrefsSaver::ReadUserData();
  RefreshDataAfterUnpause();
  CheckNewPlayer(isFirstLaunch);
  TryReplaceLocalUnlimPurcahaseTime();
}

bool UserDataHolder::IsLoaded() {
  return GetState().userData.has_value();
}

void UserDataHolder::WriteUserData() {
  PlayerPrefsSaver::WriteUserData(Data());
}

UserData& UserDataHolder::Data() {
  if (!IsLoaded()) throw std::logic_error("The player's progress is not loaded yet");
  return *GetState().userData;
}

SessionState& UserDataHolder::Session() {
  return GetState().session;
}

// The return reward goes first: the gift moves the date of the last visit.
void UserDataHolder::RefreshDataAfterUnpause() {
  CalculateReturnReward();
  CalculateEverydayGift();
  CalcualteLives();
}

void UserDataHolder::IncreaseTimers() {
  OnTimersChanged.Raise();
  // Comes after the event, so listeners still see the time before this tick.
  UpdateLocalUnlimTimer();
}

}  // namespace bw
