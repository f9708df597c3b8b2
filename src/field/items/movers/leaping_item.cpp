/*
 * Adds a hop to the slide of MovingItem: the slide carries the node from cell to cell, while
 * OnPrepareDraw lifts and enlarges only the graphics inside it.
 */
#include "field/items/movers/leaping_item.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"

namespace bw {

void LeapingItem::Bind(Binder& bind) {
  MovingItem::Bind(bind);
  bind.Own(_animator);
  bind.Read(_height, "height");
}

void LeapingItem::Move(ItemCoords target, ItemsMoveController& currentController) {
  _animator->Play("Fly");
  MovingItem::Move(target, currentController);
}

void LeapingItem::OnMoveFinished() {
  _animator->Play("Land");
  OnLanded();
  // This comes last because the field may go on inside the call, and must then find the landing's
  // changes already made.
  MovingItem::OnMoveFinished();
}

void LeapingItem::OnPrepareDraw() {
  constexpr float GROWTH = 0.3f;
  const float progress = MoveProgress();
  // A parabola: 0 at the start, 4 * 0.5 * 0.5 = 1 halfway, and 0 again at the target and at rest,
  // where the progress is 1.
  const float lift = 4 * progress * (1 - progress);
  MainGraphicsTransform->position.y = _height * lift;
  MainGraphicsTransform->SetScale(1 + GROWTH * lift);
}

}  // namespace bw
