#pragma once

#include <array>
#include <optional>
#include <string>

#include "progress/game_constants.h"
#include "progress/level_end_data.h"

namespace bw {

// What a finished level changed, for the closing windows and the map.
struct EndBattleResult {
  bool IsAnyBagOpened() const { return GetOpenedBagIndex() >= 0; }
  // -1 when there is none.
  int GetOpenedBagIndex() const;
  // True after winning a season's last level.
  bool IsCanShowRateWindow() const;
  std::string ToString() const;

  bool IsNewLevel = false;   // The season's next level has never been passed.
  bool IsNewSeason = false;  // This was the season's last level, and the next season is untouched.
  bool IsFirstWin = false;
  bool IsNextSeasonLocked = false;
  bool IsChampion = false;  // Set by the level screen.
  std::array<bool, GameConstants::MAX_BAGS_COUNT> BagOpened{};
  bool ItemInCollection = false;             // The season's collection item was found.
  std::optional<LevelEndData> levelWinData;  // Nothing after a loss.
};

}  // namespace bw
