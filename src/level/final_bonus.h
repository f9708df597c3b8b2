#pragma once

namespace bw {

struct LevelTerms;

// What the moves left over in a won level are worth, star by star. The last star takes the remainder.
struct FinalBonus {
  // There must be at least one move left.
  static FinalBonus Calculate(const LevelTerms& terms, int movesLeft);

  int pointsPerStar = 0;
  int pointsToLastStar = 0;
};

}  // namespace bw
