/*
 * Passes a press on to the listeners as the cell's world position.
 */
#include "field/cell.h"

#include "engine/scene/node.h"

namespace bw {

void Cell::OnPointerDown(const PointerEvent&) {
  CellsListner::OnCellClick.Raise(GetNode().WorldPosition());
}

}  // namespace bw
