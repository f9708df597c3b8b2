#pragma once

#include "field/items/moving_item.h"

namespace bw {

class Animator;

// A creature that crosses the field through the air: its "Body" rises in an arc of the template's "height".
// Its animator plays "Fly" on the way and "Land" on arrival.
class LeapingItem : public MovingItem {
 public:
  void Move(ItemCoords target, ItemsMoveController& currentController) final;

 protected:
  void Bind(Binder& bind) override;
  // What the creature does to the cell that it has reached.
  virtual void OnLanded() = 0;

  Ref<Animator> _animator;

 private:
  void OnMoveFinished() final;
  void OnPrepareDraw() final;

  float _height = 0;
};

}  // namespace bw
