#include "level/final_bonus.h"

#include "base/text.h"
#include "level_data/level_terms.h"

namespace bw {

FinalBonus FinalBonus::Calculate(const LevelTerms& terms, int movesLeft) {
  // A level with no moves of its own can still be won with gifted or bought ones.
  const float perMove =
      terms.moves > 0 ? static_cast<float>(terms.gold) * 0.3f / static_cast<float>(terms.moves) : 0;
  const float exact =
      perMove * static_cast<float>(movesLeft) + static_cast<float>(int64_t{50} * movesLeft * (movesLeft - 1));
  const int total = RoundToInt(exact) / 100 * 100;
  const int perStar = total / movesLeft;
  return {perStar, total - (movesLeft - 1) * perStar};
}

}  // namespace bw
