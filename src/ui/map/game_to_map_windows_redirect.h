#pragma once

#include "base/event.h"

namespace bw {

class MapGUIController;
struct EndBattleResult;

// Carries a won level's results across the screen change, so that the map shows their windows one after
// another. Each result is kept until the level screen sets a new one.
class GameToMapWindowsRedirect {
 public:
  static void SetShowChampionshipWindow(const EndBattleResult& battleResult, int season, int level);
  static void SetShowItemFoundWindow(const EndBattleResult& battleResult);
  static void SetShowTreasureWindow(int bagIndex, const EndBattleResult& battleResult);

  // Calls back when the last window has closed. Answers whether the level brought anything worth a window.
  static bool ShowVictoryWindows(MapGUIController& mapController, Action complete);
  static void ShowNextWindow();

 private:
  static void ShowPreparedChampionshipWindow();
  static void ShowPreparedItemFoundWindow();
};

}  // namespace bw
