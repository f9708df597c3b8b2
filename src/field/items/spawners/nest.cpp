/*
 * Steps the breeding countdown; a requested skip is spent without counting or animating, leaving
 * the count unchanged.
 */
#include "field/items/spawners/nest.h"

#include <utility>

#include "engine/animation/animator.h"

namespace bw {

bool Nest::NestStep() {
  if (std::exchange(_isSkipNextTurn, false)) return false;
  _animator->SetTrigger("Next");
  if (!CountDown(1)) return false;
  RestartCountdown();
  return true;
}

}  // namespace bw
