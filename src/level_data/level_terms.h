#pragma once

namespace bw {

// The scores worth three, two and one star, and the move limit.
struct LevelTerms {
  int gold = 0;
  int silver = 0;
  int bronze = 0;
  int moves = 0;
};

}  // namespace bw
