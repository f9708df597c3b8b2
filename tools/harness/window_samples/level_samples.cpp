/*
 * Registers the exit, extra-moves and win windows with made-up goals and results, so that they can
 * be seen without playing up to them.
 */
#include "harness/window_samples.h"
#include "level/windows/end_moves_window.h"
#include "level/windows/exit_window.h"
#include "progress/end_battle_result.h"
#include "ui/level_windows/win_level_window.h"

namespace bw {

void AddLevelSamples(WindowSamples& samples) {
  // The samples capture a copy, since this local is gone when they open. One of the counts is
  // zero.
  const OrderedMap<TaskType, int> goals{
      {TaskType::TileRed, 12}, {TaskType::Mole, 0}, {TaskType::BackItem, 3}};
  samples.Add<ExitWindow>(WindowType::LevelExit,
                          [goals](ExitWindow& window) { window.Init(goals, nullptr); });
  // Sample n shows offer n of the table, as these are the first added for this kind.
  for (const AdditionalMovesInfo& offer : GameConstants::ADDITIONAL_MOVES_INFO) {
    samples.Add<EndMovesWindow>(
        WindowType::EndMoves, [goals, offer](EndMovesWindow& window) { window.Init(offer, goals, nullptr); });
  }
  samples.Add<WinLevelWindow>(WindowType::WinLevel, [](WinLevelWindow& window) {
    EndBattleResult result;
    result.levelWinData = LevelEndData{.IsWin = true, .Points = 48200, .Stars = 3};
    window.Init(result);
  });
}

}  // namespace bw
