#include "field/items/ground/bush.h"

#include "field/tiles_destroyer.h"

namespace bw {

void Bush::Damage(TilesDestroyer& destroyer) {
  constexpr float HIT_TIME = 0.1f;
  LoseGrade();
  // Read when the pause is over, so that two hits within it both see the grade that is left.
  destroyer.ReportAfter(HIT_TIME, *this, [this] { return GetLevel() <= 0; });
}

}  // namespace bw
