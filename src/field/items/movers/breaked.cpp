/*
 * Counts a trampled cell down: from 2, the first step leaves 1 and plays "Heal", and the second
 * reaches 0 and plays the exit.
 */
#include "field/items/movers/breaked.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "field/items/movers/item_exit.h"

namespace bw {

void Breaked::BreakedStep() {
  if (--LifeTime <= 0) return PlayExit(*this);
  if (LifeTime == 1) GetNode().RequireComponent<Animator>().Play("Heal");
}

}  // namespace bw
