/*
 * Refits a node to its parent's current size before drawing.
 */
#include "ui/menu/cover_parent.h"

#include <algorithm>

#include "engine/scene/binder.h"

namespace bw {

void CoverParent::Bind(Binder& bind) {
  bind.Read(_cutBelow, "cutBelow");
}

void CoverParent::OnPrepareDraw() {
  Node& node = GetNode();
  const Vec2 room = node.Parent()->ResolvedSize();
  // The larger ratio leaves no gap: a 400 by 400 node in a room of 800 by 600 is scaled by 2,
  // which gives 200 of surplus height.
  node.SetScale(std::max(room.x / node.size.x, room.y / node.size.y));
  // At 0.5 the node stays centred. At 0.25 a surplus of 200 shifts it by 50, so 50 is cut off
  // below and 150 above.
  node.position.y = (0.5f - _cutBelow) * (node.size.y * node.scale.y - room.y);
}

}  // namespace bw
