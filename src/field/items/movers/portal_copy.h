#pragma once

#include "base/geometry.h"
#include "base/ref.h"
#include "engine/render/visual.h"

namespace bw {

class Node;

// What is left of an item in the portal it dives into, while the item itself comes out of the other one: it
// draws the item as it looks now, and keeps pace with it, one cell's way into the portal's mouth. Being
// cosmetic, it never touches the board.
class PortalCopy final : public Visual {
 public:
  // `mouth` is where the copy ends, `exitMouth` where the item sets off from; both in the layer's space.
  void Follow(Node& item, Vec2 mouth, Vec2 exitMouth);

  void Draw(Canvas& canvas) override;

 private:
  void OnPrepareDraw() override;

  Ref<Node> _item;
  Vec2 _start;
  Vec2 _mouth;
  Vec2 _exitMouth;
};

}  // namespace bw
