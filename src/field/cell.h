#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

struct CellsListner {
  // The world position of the cell that was pressed.
  static inline Event<Vec2> OnCellClick;
};

// One square of the board. It gets the presses that the item on it does not take.
class Cell : public Component, public PointerHandler {
 private:
  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace bw
