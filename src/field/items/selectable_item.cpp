/*
 * Turns presses and drags into calls on the field, and shows the answer as a frame and a body
 * motion. All motions share one BodyMotion, which is applied to the body before each draw. Input
 * does nothing while the field has it locked.
 */
#include "field/items/selectable_item.h"

#include "engine/scene/node.h"
#include "field/field_controller.h"

namespace bw {

bool SelectableItem::IsCanSelect() const {
  return !MyFieldController->GetInputLockedState();
}

bool SelectableItem::IsCanSelectByBonus() const {
  return !MyFieldController->GetInputLockedState();
}

void SelectableItem::EnableSelectionIndicator(bool isEnable) {
  _selectionIndicator.SetShown(GetNode(), isEnable);
  // A hinted item goes on jumping while it is chosen.
  if (isEnable && !IsJumpAnimPlaying()) _motion.Start(BodyMotion::Kind::Chosen);
  if (!isEnable) _motion.Stop(BodyMotion::Kind::Chosen);
}

void SelectableItem::OnPointerDown(const PointerEvent&) {
  FieldController& field = *MyFieldController;
  // In selection mode the field's answer is dropped and no frame appears. Otherwise that answer
  // switches the frame on or off.
  if (field.GetSelectionModeState()) {
    if (IsCanSelectByBonus()) field.OnItemSelect(*this);
  } else if (IsCanSelect()) {
    EnableSelectionIndicator(field.OnItemSelect(*this));
  }
}

void SelectableItem::OnPointerEnter(const PointerEvent& event) {
  if (event.isDown && IsCanSelect()) MyFieldController->OnSelectableItemMouseEnter(*this);
}

void SelectableItem::Move(ItemCoords target, ItemsMoveController& currentController) {
  StopJumpAnim();
  MovingItem::Move(target, currentController);
}

void SelectableItem::OnMoveFinished() {
  // A negative y means that the last step went down, so sideways and upward moves end without a
  // landing.
  if (LastMove().y < 0) _motion.Start(BodyMotion::Kind::Land);
  MovingItem::OnMoveFinished();
}

void SelectableItem::ClearType() {
  _selectionIndicator.Hide();
  _motion = {};
}

void SelectableItem::OnPrepareDraw() {
  // New items wait in a stack above the field, and fade in as they cross its top edge.
  constexpr float FADE_HEIGHT = 0.75f * CELL_SIZE;
  // At the top edge, y = 0, an item is opaque; at 0.375 of a cell it is half faded, and from 0.75
  // up invisible. Below the edge the clamp holds it at 1.
  GetNode().alpha = Clamp01(1 - GetNode().position.y / FADE_HEIGHT);
  if (MainGraphicsTransform) _motion.Apply(*MainGraphicsTransform);
}

}  // namespace bw
