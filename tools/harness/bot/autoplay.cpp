#include "harness/bot/autoplay.h"

#include "field/field_controller.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "harness/rest.h"
#include "harness/simulation.h"
#include "level/task_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Game seconds. At one frame a second, the longest step that the field allows takes a few hundred.
constexpr float STEP_LIMIT = 1000;
// A field that opens without a move shuffles within this time.
constexpr float FIRST_SHUFFLE = 1;

PlayEnd Standing(const Ref<const TaskController>& tasks) {
  if (!tasks) return PlayEnd::Left;
  if (tasks->GetIsWinState()) return PlayEnd::Won;
  const bool isBeaten = tasks->GetIsLooseState() || tasks->openedBribeWindow || tasks->GetCurrentMoves() <= 0;
  return isBeaten ? PlayEnd::Beaten : PlayEnd::Paused;
}

}  // namespace

// The level goes with its scene, which a load already under way may replace in any frame waited for: the
// field and its tasks are held by references that tell.
PlayEnd Autoplay(Simulation& game, Bot& bot, int moves) {
  const Ref<const FieldController> field = &RequireField();
  const Ref<const TaskController> tasks = field->TaskController;
  const auto rest = [&game] { return game.WaitUntil(IsFieldAtRest, STEP_LIMIT); };
  if (!game.WaitUntil([] { return WhatMoves().empty(); }, STEP_LIMIT)) return PlayEnd::Locked;

  for (; moves > 0 && Standing(tasks) == PlayEnd::Paused; --moves) {
    if (WindowsController::GetInstance().WindowsCount() > 0) break;
    std::optional<CellSwap> move = bot.ChooseMove(*field);
    if (!move) {
      game.Wait(FIRST_SHUFFLE);
      const bool rested = rest();
      if (Standing(tasks) == PlayEnd::Left) break;
      if (!rested) return PlayEnd::Locked;
      if (Standing(tasks) != PlayEnd::Paused) break;
      move = bot.ChooseMove(*field);
      if (!move) return PlayEnd::DeadEnd;
    }
    const int usedBefore = tasks->UsedSteps;
    SwapCells(game, move->from, move->to);
    const bool rested = rest();
    if (Standing(tasks) == PlayEnd::Left) break;
    if (!rested || tasks->UsedSteps == usedBefore) return PlayEnd::Locked;
  }
  return Standing(tasks);
}

}  // namespace bw
