/*
 * Answers the closing windows' questions from the stored outcome of a level.
 */
#include "progress/end_battle_result.h"

#include <algorithm>

namespace bw {

int EndBattleResult::GetOpenedBagIndex() const {
  const auto opened = std::ranges::find(BagOpened, true);
  // With several bags opened at once, the lowest index wins.
  return opened == BagOpened.end() ? -1 : static_cast<int>(opened - BagOpened.begin());
}

bool EndBattleResult::IsCanShowRateWindow() const {
  // Levels count from 0, so the last of 20 is 19. After a loss the empty data ends the test first.
  return levelWinData && levelWinData->LevelNumber == GameConstants::MAX_LEVEL_IN_SEASON - 1;
}

std::string EndBattleResult::ToString() const {
  const auto word = [](bool flag) { return std::string(flag ? "True" : "False"); };
  return "new level: " + word(IsNewLevel) + ", new season: " + word(IsNewSeason);
}

}  // namespace bw
