#pragma once

#include "field/items/base_item.h"

namespace bw {

class ItemsMoveController;

// An item that can slide from cell to cell, gathering speed as it goes. It sleeps while it rests.
class MovingItem : public BaseItem {
 public:
  // Only the picture moves: the caller keeps Coords and the board up to date.
  virtual void Move(ItemCoords target, ItemsMoveController& currentController);
  // Whether gravity, a swap or a shuffle may move the item.
  virtual bool CanFall() const;

  // The way into and out of the pool.
  void Deactivate(Node& parent);
  void Activate();

  MovingItem* AsMoving() final { return this; }

 protected:
  // An override must call this one too, or its batch never ends. The field may go on inside that call.
  virtual void OnMoveFinished();
  // Forgets all that the item's last stay on the field has left.
  virtual void ClearType() {}
  void OnUpdate() override;

  bool IsOnTheWay() const { return _currentController != nullptr; }
  // From 0 where the running move began to 1 at its target; 1 at rest. For hops and other arcs.
  float MoveProgress() const;
  Vec2 LastMove() const { return _localPosTarget - _localPosStart; }

  // The goals have counted this item.
  bool _destroyReported = false;

 private:
  void MoveUpdate();

  Vec2 _localPosStart;
  Vec2 _localPosTarget;
  ItemsMoveController* _currentController = nullptr;
  float _additionalSpeed = 0;
};

}  // namespace bw
