#pragma once

#include "field/items/base_item.h"
#include "level_data/item_values.h"

namespace bw {

// One cell of a stream, on the back layer: its water, the leaf that floats on it, and perhaps a portal.
class Creek final : public BaseItem {
 public:
  void InitCreek(const CreekValue& data);
  const CreekValue& Data() const { return _data; }

  int Step() const { return _data.step; }
  int Group() const { return _data.group; }
  CreekPortalType PortalType() const { return _data.portalType; }
  int PortalGroup() const { return _data.portalGroup; }
  bool HasPortal() const { return PortalType() != CreekPortalType::None; }
  // The neighbouring cell that the water flows towards.
  ItemCoords Downstream() const;
  // The middle of the side on which the portal lies; without a portal, the middle of the cell.
  Vec2 GetPortalPosition() const;
  // The neighbouring cell in which the portal's mouth lies; without a portal, the cell itself.
  ItemCoords GetPortalCoords() const { return Coords + GetPortlalCoordsOffset(); }
  // The leaf floats on the layer beside the creek, not under it.
  Node* GetLeaf() const { return _leaf.Get(); }

  // The cell's leaf travels under this item, until it is given null.
  void SetCargo(BaseItem* item) { _cargo = item; }

 private:
  void OnPrepareDraw() override;
  ItemCoords GetPortlalCoordsOffset() const;
  void AddPortal();

  CreekValue _data;
  Ref<Node> _leaf;
  Ref<BaseItem> _cargo;
};

}  // namespace bw
