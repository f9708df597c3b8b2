/*
 * Plays the weaving animation on the Animator that its node must have.
 */
#include "field/items/spider.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace bw {

void Spider::PlayWeaverAnim() {
  GetNode().RequireComponent<Animator>().Play("Spider_weave");
}

}  // namespace bw
