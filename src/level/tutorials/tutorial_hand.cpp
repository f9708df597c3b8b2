/*
 * Turns one animated hand towards the given direction and plays a drag, or a tap when the
 * direction is zero.
 */
#include "level/tutorials/tutorial_hand.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace bw {

void TutorialHand::Bind(Binder& bind) {
  bind.Own(_animator);
  bind.Child(_upright, "Upright");
}

void TutorialHand::Show(Vec2 direction) {
  SetActive(true);
  GetNode().rotation = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
  // Undoes the turn for this child: at -90 degrees for a drag downwards, it gets 90.
  _upright->rotation = -GetNode().rotation;
  _animator->Play(direction == Vec2{} ? "tap" : "drag");
}

}  // namespace bw
