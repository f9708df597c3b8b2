#pragma once

#include <optional>
#include <vector>

#include "app/text/lang_element.h"
#include "base/ref.h"
#include "field/matching/move_finder.h"

namespace bw {

class Node;
struct TutorialStepObject;

// A step as it is shown on the board that the player has before them. The hand does one of three things: it
// drags a swap, taps a cell or taps a button.
struct TutorialCue {
  // The player is free to make other moves, and cascades and creatures change the board. Where that has
  // spoilt the step's own swap, the one that shows its subject best takes its place.
  static TutorialCue ForSwap(const TutorialStepObject& step, const Board& board);
  static TutorialCue ForTarget(const TutorialStepObject& step, const Board& board, bool wholeColumn);

  LangElement tip{};
  std::optional<CellSwap> swap;
  std::optional<ItemCoords> target;
  Ref<Node> button;
  // Without these and a button, the whole board is lit.
  std::vector<ItemCoords> litCells;
  bool isGoalsLit = false;
};

}  // namespace bw
