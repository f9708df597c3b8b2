/*
 * Slides an item's node to a cell with growing speed, and tells the batch's controller when it has
 * arrived. The controller's pointer also marks a running move: Move sets it, OnMoveFinished clears
 * it, and OnUpdate puts the item to sleep once it is null.
 */
#include "field/items/moving_item.h"

#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/item_kinds.h"
#include "field/items_move_controller.h"

namespace bw {
namespace {

constexpr float SPEED = 750;
constexpr float STARTING_SHARE = 0.5f;
constexpr float ACCELERATION = 3;

constexpr ItemKinds FIXED_KINDS{ItemType::Rock,  ItemType::Mole, ItemType::Crow,    ItemType::Cannon,
                                ItemType::Sheep, ItemType::Bush, ItemType::Twister, ItemType::Spider};

}  // namespace

bool MovingItem::CanFall() const {
  return !FIXED_KINDS.Has(Type);
}

void MovingItem::Move(ItemCoords target, ItemsMoveController& currentController) {
  _localPosStart = GetNode().position;
  _localPosTarget = GetLocalPosition(target);
  _currentController = &currentController;
  SetUpdating(true);
}

float MovingItem::MoveProgress() const {
  const float length = LastMove().Length();
  // An item at rest and a move of no length both count as arrived, which also keeps the division
  // below from a length of 0.
  if (!IsOnTheWay() || length == 0) return 1;
  return Clamp01(1 - Distance(GetNode().position, _localPosTarget) / length);
}

void MovingItem::OnUpdate() {
  if (IsOnTheWay()) {
    MoveUpdate();
  } else {
    // Sleep waits for the update after the arrival, so a move that begins inside OnMoveFinished
    // runs on without being woken.
    SetUpdating(false);
  }
}

void MovingItem::MoveUpdate() {
  Vec2& position = GetNode().position;
  if (position == _localPosTarget) return OnMoveFinished();
  // The speed starts at half of SPEED, 375 units a second, and after about a third of a second
  // levels off at about one and a half times it, 1125.
  position =
      MoveTowards(position, _localPosTarget, Time::Delta() * SPEED * (_additionalSpeed + STARTING_SHARE));
  if (_additionalSpeed < 1) _additionalSpeed += Time::Delta() * ACCELERATION;
}

void MovingItem::OnMoveFinished() {
  _additionalSpeed = 0;
  // The pointer is cleared before the call, because the controller may start this item's next move
  // inside it; clearing it afterwards would wipe that move out.
  if (ItemsMoveController* controller = std::exchange(_currentController, nullptr))
    controller->OnItemMoveFinihed();
}

void MovingItem::Deactivate(Node& parent) {
  SetActive(false);
  if (GetNode().Parent() != &parent) GetNode().SetParent(parent);
  // The goals have to be able to count the item again in its next stay on the field.
  _destroyReported = false;
}

void MovingItem::Activate() {
  ClearType();
  SetActive(true);
}

}  // namespace bw
