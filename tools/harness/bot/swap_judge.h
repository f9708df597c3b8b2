#pragma once

#include <vector>

#include "field/matching/move_finder.h"

namespace bw {

struct FieldView;

struct JudgedSwap {
  CellSwap swap;
  float worth = 0;
};

// Every swap that would cost a move, with the worth of what it destroys and makes at once. Like most players,
// it does not work out the cascade.
std::vector<JudgedSwap> JudgeSwaps(FieldView view);

}  // namespace bw
