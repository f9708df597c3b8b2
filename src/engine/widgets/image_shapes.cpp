/*
 * Builds the rectangles and fans with which an image covers its patch. Positions are mostly given
 * as shares of a patch, and Patch::At turns a share into a canvas position and the matching
 * picture coordinate together, so the two cannot drift apart. Sliced pictures are cut separately
 * along each axis, and the shine is clipped to the patch's sides.
 */
#include "engine/widgets/image_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/picture.h"

namespace bw {
namespace {

// A multiple of eight, so that a sector's rim passes through the corners of its patch.
constexpr int RIM_STEPS = 48;
constexpr float SHINE_SLANT = 0.3f;

// Where a sliced picture is cut along one axis, on the canvas and in the picture.
struct Cuts {
  // Four cuts bound three stretches: first border, middle, last border.
  std::array<float, 4> at;
  std::array<float, 4> uv;
};

// A length of 100 with borders of 10, a picture 50 long and zoom 1 is cut at 0, 10, 90 and 100,
// with uv 0, 0.2, 0.8 and 1. At length 10 only half of each border is kept: the cuts are 0, 5, 5
// and 10, and the middle vanishes.
Cuts Cut(float start, float length, float pictureLength, float first, float last, float zoom) {
  // Only a partly filled picture can be shorter than its borders; then its two ends meet.
  const float kept = first + last > 0 ? std::min(1.0f, length / ((first + last) * zoom)) : 1;
  first *= kept;
  last *= kept;
  return {{start, start + first * zoom, start + length - last * zoom, start + length},
          {0, first / pictureLength, 1 - last / pictureLength, 1}};
}

// Cuts a convex shape off where its x passes the limit; `side` is 1 to keep what is greater and -1 for less.
std::vector<CanvasVertex> ClipAtX(const std::vector<CanvasVertex>& shape, float limit, float side) {
  std::vector<CanvasVertex> kept;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const CanvasVertex& from = shape[i];
    const CanvasVertex& to = shape[(i + 1) % shape.size()];
    const float fromInside = (from.position.x - limit) * side;
    const float toInside = (to.position.x - limit) * side;
    if (fromInside >= 0) kept.push_back(from);
    // Both ends on one side, or one exactly on the limit, means no new corner. Past this check the
    // signs differ, so the division below cannot be by zero.
    if (fromInside * toInside >= 0) continue;
    const float t = fromInside / (fromInside - toInside);
    kept.push_back(
        {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace

CanvasVertex Patch::At(Vec2 share) const {
  return {rect.min + rect.Size() * share, uv.min + uv.Size() * share, {}};
}

Patch Patch::Part(Vec2 from, Vec2 to) const {
  const CanvasVertex min = At(from);
  const CanvasVertex max = At(to);
  return {{min.position, max.position}, {min.uv, max.uv}};
}

void DrawSliced(Canvas& canvas, Brush brush, const Rect& rect, Vec2 filled) {
  const Picture& picture = *brush.picture;
  const Insets& slice = picture.slice;
  const Vec2 size = rect.Size();
  const auto room = [](float length, float borders) { return borders > 0 ? length / borders : 1; };
  // Measured on the whole size, not the filled part, so the borders keep their scale while the
  // picture fills. Borders of 20 and 20 in a width of 30 give 0.75; the zoom never exceeds 1.
  brush.zoom =
      std::min({1.0f, room(size.x, slice.left + slice.right), room(size.y, slice.top + slice.bottom)});
  const Cuts x = Cut(rect.min.x, size.x * filled.x, picture.size.x, slice.left, slice.right, brush.zoom);
  const Cuts y = Cut(rect.min.y, size.y * filled.y, picture.size.y, slice.bottom, slice.top, brush.zoom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      canvas.DrawRect(brush, {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                      {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
    }
  }
}

void DrawTiled(Canvas& canvas, const Brush& brush, const Rect& rect) {
  const Vec2 tile = brush.picture->size;
  const Vec2 tiles{rect.Size().x / tile.x, rect.Size().y / tile.y};
  for (int row = 0; row < std::ceil(tiles.y); ++row) {
    for (int column = 0; column < std::ceil(tiles.x); ++column) {
      const Vec2 place{static_cast<float>(column), static_cast<float>(row)};
      // A width of 2.5 tiles takes three columns, and the last shows 0.5 of its tile. Picture and
      // rectangle are cut by the same share, so nothing is squeezed.
      const Vec2 shown{Clamp01(tiles.x - place.x), Clamp01(tiles.y - place.y)};
      canvas.DrawRect(brush, {rect.min + tile * place, rect.min + tile * (place + shown)}, {{}, shown});
    }
  }
}

void DrawSector(Canvas& canvas, const Brush& brush, const Patch& patch, float turn, bool round) {
  constexpr Vec2 middle{0.5f, 0.5f};
  std::vector<CanvasVertex> fan{patch.At(middle)};
  for (int step = 0; step <= std::ceil(turn * RIM_STEPS); ++step) {
    // The last step is held at the exact turn: 0.26 needs 13 steps, and the 13th stops at 0.26
    // rather than 13/48. A full turn repeats the top point and so closes the fan.
    const Vec2 way = Vec2{0, 1}.Rotated(-360 * std::min(static_cast<float>(step) / RIM_STEPS, turn));
    // Dividing by the larger component stretches the direction to the edge of the patch; a
    // constant 0.5 gives the ellipse.
    const float reach = round ? 0.5f : 0.5f / std::max(std::abs(way.x), std::abs(way.y));
    fan.push_back(patch.At(middle + way * reach));
  }
  canvas.DrawFan(brush, fan);
}

void DrawShine(Canvas& canvas, Brush brush, const Patch& patch, float position, float halfWidth) {
  brush.additive = true;
  // With a half width of 0.15 the middle runs from -0.45 to 1.15. The slant is included at the
  // start because the band's top leans right by that much.
  const float middle = Lerp(-halfWidth - SHINE_SLANT, 1 + halfWidth, position);
  for (const float edge : {middle - halfWidth, middle + halfWidth}) {
    std::vector<CanvasVertex> half{patch.At({middle, 0}), patch.At({middle + SHINE_SLANT, 1}),
                                   patch.At({edge + SHINE_SLANT, 1}), patch.At({edge, 0})};
    // Each half is full at the middle line and fades out towards its outer edge.
    half[2].color.a = half[3].color.a = 0;
    canvas.DrawFan(brush, ClipAtX(ClipAtX(half, patch.rect.min.x, 1), patch.rect.max.x, -1));
  }
}

}  // namespace bw
