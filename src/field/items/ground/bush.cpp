#include "field/items/ground/bush.h"

#include "field/tiles_destroyer.h"

namespace bw {

void Bush::Damage(TilesDestroyer& destroyer) {
  constexpr float HIT_TIME = 0.1f;
  destroyer.ReportAfter(HIT_TIME, *this, LoseGrade());
}

}  // namespace bw
