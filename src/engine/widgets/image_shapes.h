#pragma once

#include "engine/render/canvas.h"

// The ways in which an Image lays its picture over a rectangle.
namespace bw {

// A rectangle on the canvas and the part of the picture that covers it.
struct Patch {
  Rect rect;
  Rect uv = Canvas::WHOLE_PICTURE;

  // The corner at that share of the patch, from (0, 0) at its bottom left to (1, 1).
  CanvasVertex At(Vec2 share) const;
  Patch Part(Vec2 from, Vec2 to) const;
};

// Borders that do not fit shrink, all by the same share, so that round corners stay round.
void DrawSliced(Canvas& canvas, Brush brush, const Rect& rect, Vec2 filled);
void DrawTiled(Canvas& canvas, const Brush& brush, const Rect& rect);
// That share of a turn, clockwise from the top, out to the patch's edge or to the ellipse inside it.
void DrawSector(Canvas& canvas, const Brush& brush, const Patch& patch, float turn, bool round);
// Brightens a slanted band of the picture by adding the picture to itself.
void DrawShine(Canvas& canvas, Brush brush, const Patch& patch, float position, float halfWidth);

}  // namespace bw
