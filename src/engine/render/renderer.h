#pragma once

#include <vector>

#include "platform/draw_list.h"

namespace bw {

class Canvas;
class Node;
class Visual;

// Turns the scene tree into frames: parents before children, siblings in their draw order.
class Renderer {
 public:
  // The frame is good until the scene next changes. Nothing is drawn: that is the display's part.
  const DrawList& Build(Node& stage, Vec2 windowPixels);

 private:
  void DrawChildren(const Node& parent, const Canvas& canvas);
  void DrawNode(Node& node, const Canvas& parent);

  DrawList _frame;
  std::vector<Visual*> _visuals;
};

}  // namespace bw
