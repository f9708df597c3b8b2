#pragma once

#include <span>

#include "base/geometry.h"
#include "platform/draw_list.h"

namespace bw {

struct Placement;

// What triangles are filled with.
struct Brush {
  // Null paints plain colour.
  const Picture* picture = nullptr;
  Color color;
  // The canvas's units to one of the picture's, which decides how finely the picture is painted.
  float zoom = 1;
  bool additive = false;
  bool grey = false;
};

// A corner in a node's own space.
struct CanvasVertex {
  Vec2 position;
  // From (0, 0) at the picture's bottom left to (1, 1).
  Vec2 uv;
  Color color;
};

// Adds triangles to a frame in one node's space. A copy is handed down to each child.
class Canvas {
 public:
  static constexpr Rect WHOLE_PICTURE{{0, 0}, {1, 1}};

  // The canvas of a stage of that size, which fills the display.
  Canvas(DrawList& frame, Vec2 stageSize, Vec2 pixelSize);

  Canvas ForChild(const Placement& child, const Affine& transform, Vec2 size) const;
  // Whether nothing drawn here or below could show.
  bool IsHidden() const;
  // The size of the node's rectangle, which is centred on the origin.
  Vec2 Size() const { return _size; }
  // Whether any of that rectangle can show.
  bool Shows(const Rect& rect) const;
  // For a rectangle that does not show: has its picture painted if it is within a screen of doing so.
  void Anticipate(const Brush& brush, const Rect& rect);

  void Scale(float factor);
  void Tint(Color color) { _tint = _tint * color; }
  void TurnGrey() { _grey = true; }
  // Cuts everything that follows to the node's rectangle, or to its bounding box when it is turned.
  void ClipToNode();

  void DrawRect(const Brush& brush, const Rect& rect, const Rect& uv = WHOLE_PICTURE);
  // Three indices a triangle.
  void DrawTriangles(const Brush& brush, std::span<const CanvasVertex> vertices,
                     std::span<const int> indices);
  // The corners of a convex shape in order, or the hub and then the rim of a fan.
  void DrawFan(const Brush& brush, std::span<const CanvasVertex> vertices);

 private:
  float PixelsPerUnit() const;
  Rect PixelBounds(const Rect& rect) const;
  // Answers the index of the first, or -1 when they cannot show and were not added.
  int AddVertices(const Brush& brush, std::span<const CanvasVertex> vertices);
  void ExtendBatch(const Brush& brush, int indexCount);

  DrawList* _frame;
  Affine _toPixels;
  Vec2 _size;
  Color _tint;
  Rect _clip;
  // Pixels to a unit, were nothing above this node scaled down.
  float _restScale;
  bool _grey = false;
};

// Moves each batch back to join an earlier one of the same picture when nothing drawn between the two
// overlaps it, so that the frame changes pictures less often. The drawing looks the same: only batches that
// share no pixel trade places.
void JoinBatches(DrawList& frame);

}  // namespace bw
