#pragma once

#include "engine/scene/component.h"
#include "field/item_coords.h"

namespace bw {

// The chequered cells under the items, and the wooden rim that follows their outline, whatever its shape.
class BoardBackground : public Component {
 public:
  void Build(const CellGrid<bool>& isCell);
  // Points out where bottom items leave the field: an arrow under each column.
  void MarkExits(const CellGrid<bool>& isCell);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _rim;
  Ref<Node> _cells;
};

}  // namespace bw
