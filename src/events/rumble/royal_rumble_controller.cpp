/*
 * Keeps the streak and decides which levels it applies to. A first win raises it and a loss clears
 * it, both through MoveTo, which remembers the value before and saves the record. On arrival at
 * the map the two values are compared, and a difference opens the window that shows the change.
 */
#include "events/rumble/royal_rumble_controller.h"

#include <array>

#include "app/app_controller.h"
#include "events/rumble/royal_rumble_info.h"
#include "progress/user_data_holder.h"
#include "ui/windows/windows_controller.h"

namespace bw {

std::string_view RoyalRumbleController::GetChestSpriteName(int level) {
  constexpr std::array<std::string_view, MAX_LEVEL> NAMES{"iron_icon", "silver_icon", "gold_icon"};
  // Level 1 gives iron_icon and 3 gives gold_icon, while 0 and 4 give an empty name. The views
  // point at literals, so they outlive the local array.
  return level >= 1 && level <= MAX_LEVEL ? NAMES[level - 1] : "";
}

bool RoyalRumbleController::IsLevelSuitableForEvent(int season, int level) {
  return UserDataHolder::GetScoreForLevel(season, level) == 0;
}

// A streak is of no use on the map's very last level.
bool RoyalRumbleController::IsEventAvailable() const {
  // Level indices count from 0: with 100 levels the limit is 98, and index 99 is shut out.
  return IsOpenUpTo(GameConstants::MAX_LEVEL_IN_SEASON - 2);
}

void RoyalRumbleController::TryToOpenEventInfoWindow() {
  const RoyalRumbleData& data = _dataHolder.Data;
  // A run not yet announced has -1 as its previous level, so it opens the window even at streak 0.
  if (!IsRunning() || data.currentLevel == data.previousLevel) return;
  WindowsController::GetInstance()
      .ShowWindow<RoyalRumbleInfo>(WindowType::RoyalRumbleInfo)
      ->Init(data.previousLevel, data.currentLevel);
  // Has to follow Init, which needs the old value. It makes both levels equal, so the next arrival
  // opens nothing.
  ResetPreviousValue();
}

OrderedMap<RoyalRumbleRewardType, int> RoyalRumbleController::GetRewards(int level) const {
  const int index = FindCheckpoint(_dataHolder.Data.Checkpoints, level);
  if (index < 0) return {};
  return _dataHolder.Data.Checkpoints[index].rewards;
}

bool RoyalRumbleController::AppliesToCurrentLevel() const {
  const AppController& app = AppController::GetInstance();
  return IsRunning() && IsLevelSuitableForEvent(app.currentSeason, app.currentLevel);
}

void RoyalRumbleController::IncreaseLevel() {
  // Takes 0 to 1 and 2 to 3, while 3 stays at 3.
  if (CountsWins()) MoveTo(std::min(GetCurrentLevel(), MAX_LEVEL - 1) + 1);
}

void RoyalRumbleController::ResetProgress() {
  if (IsRunning()) MoveTo(0);
}

void RoyalRumbleController::MoveTo(int level) {
  // Going from 2 to 0 leaves 2 as the previous level.
  _dataHolder.Data.previousLevel = std::exchange(_dataHolder.Data.currentLevel, level);
  _dataHolder.WriteData();
}

}  // namespace bw
