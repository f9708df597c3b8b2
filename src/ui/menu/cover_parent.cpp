#include "ui/menu/cover_parent.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace bw {

void CoverParent::OnPrepareDraw() {
  Node& node = GetNode();
  const Vec2 room = node.Parent()->ResolvedSize();
  node.SetScale(std::max(room.x / node.size.x, room.y / node.size.y));
}

}  // namespace bw
