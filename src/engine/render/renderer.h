#pragma once

#include <string>
#include <vector>

#include "platform/draw_list.h"

namespace bw {

class Canvas;
class Display;
class Node;
class Visual;

// Turns the scene tree into frames: parents before children, siblings in their draw order.
class Renderer {
 public:
  explicit Renderer(Display& display) : _display(display) {}

  // Builds the frame without drawing it. It is good until the scene next changes.
  const DrawList& Build(Node& stage);
  void Present(Node& stage);
  // Waits for every picture. Throws when the file cannot be written.
  void Screenshot(Node& stage, const std::string& path);

  Vec2 PixelToWorld(const Node& stage, Vec2 pixel) const;

 private:
  void DrawChildren(const Node& parent, const Canvas& canvas);
  void DrawNode(Node& node, const Canvas& parent);

  Display& _display;
  DrawList _frame;
  std::vector<Visual*> _visuals;
};

}  // namespace bw
