#pragma once

#include "engine/input/pointer.h"
#include "field/items/body_motion.h"
#include "field/items/moving_item.h"
#include "field/items/overlay.h"

namespace bw {

// An item that the player can press, for a swap or as a booster's target. Its node needs a hit area.
class SelectableItem : public MovingItem, public PointerHandler {
 public:
  virtual bool IsCanSelect() const;
  virtual bool IsCanSelectByBonus() const;
  void EnableSelectionIndicator(bool isEnable);

  // The hint.
  void StartJumpAnim() { _motion.Start(BodyMotion::Kind::Jump); }
  void StopJumpAnim() { _motion.Stop(BodyMotion::Kind::Jump); }
  bool IsJumpAnimPlaying() const { return _motion.Is(BodyMotion::Kind::Jump); }

  void Move(ItemCoords target, ItemsMoveController& currentController) override;
  SelectableItem* AsSelectable() final { return this; }

 protected:
  void OnMoveFinished() override;
  void ClearType() override;
  // Poses "Body", so an animator should move its children, not the body itself.
  void OnPrepareDraw() override;

  BodyMotion _motion;

 private:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerEnter(const PointerEvent& event) final;

  Overlay _selectionIndicator{"items/parts/selection_frame"};
};

}  // namespace bw
