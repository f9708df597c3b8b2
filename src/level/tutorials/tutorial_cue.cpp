/*
 * Works out what a tutorial step should show on the board as it stands. A swap step keeps its
 * authored swap while that still makes a match; otherwise every neighbouring pair is rated by how
 * well it shows the subject. A booster step gets a target and the cells that it would hit. Both
 * start from the same basis of words, goals and subject cells, and nothing here changes the board.
 */
#include "level/tutorials/tutorial_cue.h"

#include <algorithm>
#include <span>

#include "base/lists.h"
#include "field/board.h"
#include "field/items/base_item.h"
#include "level/tutorials/field_tutorial.h"

namespace bw {
namespace {

using Cells = std::vector<ItemCoords>;

constexpr ItemCoords SIDES[] = {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN};

Cells CellsOf(std::span<const TutorialSubject> subjects, const Board& board) {
  Cells cells;
  for (const ItemCoords cell : ROW_BY_ROW) {
    if (std::ranges::any_of(subjects, [&](const TutorialSubject& holds) { return holds(board, cell); }))
      cells.push_back(cell);
  }
  return cells;
}

// Where the dragged chip and those that it matches stand now. Empty when it matches none.
Cells ChipsMatchedBy(CellSwap swap, const Board& board) {
  const MoveFinder moves(board);
  // Tested before any colours are compared; for such a swap the chips are just the two swapped
  // ones.
  if (moves.CheckSuperLong(swap.from, swap.to)) return {swap.from, swap.to};
  Cells chips;
  for (const ItemCoords axis : {Direction::RIGHT, Direction::DOWN}) {
    if (!moves.CheckMatching(swap.from, swap.to, axis)) continue;
    AddOnce(chips, swap.from);
    const ItemType color = board.Main(swap.from)->Type;
    // The board is still unswapped, so the walk starts beside the landing cell and stops at the
    // cell that the chip leaves. Dragging from {2, 1} to {2, 2} beside the same colour at {3, 2}
    // and {4, 2} gives {2, 1}, {3, 2}, {4, 2}.
    for (const ItemCoords step : {axis, axis * -1}) {
      for (ItemCoords cell = swap.to + step;
           cell != swap.from && board.Holds(cell, color) && board.CheckCanMakeCombo(cell); cell = cell + step)
        chips.push_back(cell);
    }
  }
  return chips;
}

// 0 for no move at all, 1 for one far from the subject, 2 for a match beside it and 3 for one with it.
int Relevance(CellSwap swap, const Cells& subject, const Board& board) {
  const Cells chips = ChipsMatchedBy(swap, board);
  if (chips.empty()) return 0;
  if (std::ranges::find_first_of(chips, subject) != chips.end()) return 3;
  const bool isBeside = std::ranges::any_of(chips, [&](ItemCoords chip) {
    // The dragged chip is judged by where it lands, the others by where they stand.
    const ItemCoords place = chip == swap.from ? swap.to : chip;
    return std::ranges::any_of(subject, [place](ItemCoords cell) { return cell.IsNextTo(place); });
  });
  return isBeside ? 2 : 1;
}

std::optional<CellSwap> ChooseSwap(const Cells& authored, const Cells& subject, const Board& board) {
  // An authored swap that still matches wins whatever its relevance to the subject.
  if (authored.size() == 2 && !ChipsMatchedBy({authored[0], authored[1]}, board).empty())
    return CellSwap{authored[0], authored[1]};
  std::optional<CellSwap> best;
  int bestRelevance = 0;
  for (const ItemCoords cell : ROW_BY_ROW) {
    for (const ItemCoords side : SIDES) {
      const int relevance = Relevance({cell, cell + side}, subject, board);
      // Only a better rating replaces the choice, so ties go to the first pair found, row by row.
      // Without a subject each move rates 1 at most, and the first one that matches is taken.
      if (relevance <= bestRelevance) continue;
      best = {cell, cell + side};
      bestRelevance = relevance;
    }
  }
  return best;
}

TutorialCue CueOf(const TutorialStepObject& step, const Board& board) {
  TutorialCue cue;
  cue.tip = step.Tip;
  cue.isGoalsLit = step.IsGoalsLit;
  cue.litCells = CellsOf(step.Subjects, board);
  return cue;
}

}  // namespace

TutorialCue TutorialCue::ForSwap(const TutorialStepObject& step, const Board& board) {
  TutorialCue cue = CueOf(step, board);
  // What the words speak of is not there, so any move that the hand made would mislead.
  if (!step.Subjects.empty() && cue.litCells.empty()) return cue;
  // Only the first subject steers the choice of swap, though the cells of all are lit.
  const auto mainSubject = std::span(step.Subjects).first(step.Subjects.empty() ? 0 : 1);
  cue.swap = ChooseSwap(step.HintCoords, CellsOf(mainSubject, board), board);
  if (!cue.swap) return cue;
  for (const ItemCoords cell : ChipsMatchedBy(*cue.swap, board)) AddOnce(cue.litCells, cell);
  // The landing cell is missing from the matched chips, which are listed where they stand before
  // the swap.
  AddOnce(cue.litCells, cue.swap->to);
  return cue;
}

TutorialCue TutorialCue::ForTarget(const TutorialStepObject& step, const Board& board, bool wholeColumn) {
  TutorialCue cue = CueOf(step, board);
  // A step that names no cell takes a tap anywhere.
  cue.target =
      step.HintCoords.empty() ? ItemCoords{FIELD_SIZE / 2 - 1, FIELD_SIZE / 2 - 1} : step.HintCoords[0];
  for (const ItemCoords target : step.HintCoords) {
    for (const ItemCoords cell : ROW_BY_ROW) {
      const bool isHit = wholeColumn ? cell.I == target.I : cell == target;
      if (isHit && !board.Holds(cell, ItemType::Hole)) AddOnce(cue.litCells, cell);
    }
  }
  return cue;
}

}  // namespace bw
