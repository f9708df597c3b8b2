/*
 * Turns shapes in a node's own space into the pixel vertices, indices and batches of one DrawList.
 * Canvases made for children are copies that share the frame but carry their own transform, tint
 * and clip. A draw call first adds its vertices, which may reject the shape, then opens or extends
 * a batch, and last appends as many indices as it announced. JoinBatches works on the finished
 * frame and rearranges batches and indices, while the vertices stay where they are.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace bw {
namespace {

constexpr float FAINTEST_ALPHA = 0.002f;

void Include(Rect& bounds, Vec2 point) {
  bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
  bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
}

// Rectangles that do not meet give a minimum above the maximum, such as 20 and 10 for the spans 0
// to 10 and 20 to 30, so test the result with HasArea.
Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool HasArea(const Rect& rect) {
  return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

bool CanJoin(const DrawBatch& a, const DrawBatch& b) {
  // The scales must be within a factor of 1.2: 1 and 1.15 join, 1 and 1.25 do not. The joined
  // batch keeps the scale of the earlier one.
  const bool similarScale = a.scale < b.scale * 1.2f && b.scale < a.scale * 1.2f;
  return a.picture == b.picture && a.blend == b.blend && a.grey == b.grey && a.clip.min == b.clip.min &&
         a.clip.max == b.clip.max && (similarScale || !a.picture);
}

// How far back a batch looks for one to join. A board's pieces lie a row or two apart in the drawing order.
constexpr std::size_t LOOK_BACK = 64;

// The pixels that a batch may touch.
Rect BoundsOf(const DrawList& frame, const DrawBatch& batch) {
  if (batch.indexCount == 0) return {};
  const Vec2 corner = frame.vertices[frame.indices[batch.firstIndex]].position;
  Rect bounds{corner, corner};
  for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
    Include(bounds, frame.vertices[frame.indices[i]].position);
  }
  return Intersection(bounds, batch.clip);
}

}  // namespace

// Take batches A, B and C, where only A and C can join. If C shares no pixel with B, the result is
// A with C, then B. If they overlap, the search stops at B and C stays last, since moving it would
// put it underneath B.
void JoinBatches(DrawList& frame) {
  struct Joined {
    DrawBatch batch;
    Rect bounds;
    std::vector<std::pair<int, int>> ranges;
  };
  std::vector<Joined> joined;
  joined.reserve(frame.batches.size());
  for (const DrawBatch& batch : frame.batches) {
    const Rect bounds = BoundsOf(frame, batch);
    Joined* into = nullptr;
    for (std::size_t back = 1; back <= std::min(LOOK_BACK, joined.size()); ++back) {
      Joined& earlier = joined[joined.size() - back];
      if (CanJoin(earlier.batch, batch)) {
        into = &earlier;
        break;
      }
      if (HasArea(Intersection(earlier.bounds, bounds))) break;
    }
    if (!into) {
      joined.push_back({batch, bounds, {{batch.firstIndex, batch.indexCount}}});
      continue;
    }
    into->ranges.emplace_back(batch.firstIndex, batch.indexCount);
    Include(into->bounds, bounds.min);
    Include(into->bounds, bounds.max);
  }
  if (joined.size() == frame.batches.size()) return;

  // A batch is one unbroken run of indices, so the ranges that were joined are copied next to each
  // other into a fresh list, in their drawing order.
  std::vector<int> indices;
  indices.reserve(frame.indices.size());
  frame.batches.clear();
  for (Joined& run : joined) {
    run.batch.firstIndex = static_cast<int>(indices.size());
    run.batch.indexCount = 0;
    for (const auto [first, count] : run.ranges) {
      indices.insert(indices.end(), frame.indices.begin() + first, frame.indices.begin() + first + count);
      run.batch.indexCount += count;
    }
    frame.batches.push_back(run.batch);
  }
  frame.indices = std::move(indices);
}

Canvas::Canvas(DrawList& frame, Vec2 stageSize, Vec2 pixelSize)
    : _frame(&frame), _size(stageSize), _clip{{}, pixelSize}, _restScale(pixelSize.y / stageSize.y) {
  // Puts the origin at the display's centre and turns y downwards: for a stage 100 high on 200
  // pixels the scale is 2, and a point at y 50 lands on pixel row 0.
  _toPixels = {{_restScale, 0}, {0, -_restScale}, pixelSize / 2};
}

Canvas Canvas::ForChild(const Placement& child, const Affine& transform, Vec2 size) const {
  Canvas canvas = *this;
  canvas._toPixels = _toPixels * transform;
  canvas._size = size;
  canvas._tint.a *= child.alpha;
  // A scale below 1 counts as 1, so a node shrunk to 0.5 keeps its parent's rest scale, while one
  // at 2 doubles it.
  canvas._restScale *= std::max({1.0f, std::abs(child.scale.x), std::abs(child.scale.y)});
  return canvas;
}

bool Canvas::IsHidden() const {
  return _tint.a < FAINTEST_ALPHA || _toPixels.xAxis == Vec2() || _toPixels.yAxis == Vec2() ||
         !HasArea(_clip);
}

bool Canvas::Shows(const Rect& rect) const {
  return HasArea(Intersection(PixelBounds(rect), _clip));
}

void Canvas::Anticipate(const Brush& brush, const Rect& rect) {
  // The clip grown by its own size on every side: 0 to 800 becomes -800 to 1600.
  const Rect surroundings{_clip.min - _clip.Size(), _clip.max + _clip.Size()};
  if (!brush.picture || !HasArea(Intersection(PixelBounds(rect), surroundings))) return;
  _frame->nearby.push_back({brush.picture, PixelsPerUnit() * brush.zoom});
}

void Canvas::Scale(float factor) {
  _toPixels = _toPixels * Affine{{factor, 0}, {0, factor}, {}};
}

void Canvas::ClipToNode() {
  _clip = Intersection(_clip, PixelBounds(Rect::Centered(_size)));
}

void Canvas::DrawRect(const Brush& brush, const Rect& rect, const Rect& uv) {
  const std::array<CanvasVertex, 4> corners{{{rect.min, uv.min, {}},
                                             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, {}},
                                             {rect.max, uv.max, {}},
                                             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, {}}}};
  DrawFan(brush, corners);
}

void Canvas::DrawTriangles(const Brush& brush, std::span<const CanvasVertex> vertices,
                           std::span<const int> indices) {
  const int first = AddVertices(brush, vertices);
  if (first < 0) return;
  // Must come before the indices are pushed, because a new batch takes the current number of
  // indices as its start.
  ExtendBatch(brush, static_cast<int>(indices.size()));
  for (const int index : indices) _frame->indices.push_back(first + index);
}

void Canvas::DrawFan(const Brush& brush, std::span<const CanvasVertex> vertices) {
  const int first = AddVertices(brush, vertices);
  if (first < 0) return;
  const int triangles = static_cast<int>(vertices.size()) - 2;
  ExtendBatch(brush, triangles * 3);
  // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
  for (int i = 1; i <= triangles; ++i)
    _frame->indices.insert(_frame->indices.end(), {first, first + i, first + i + 1});
}

float Canvas::PixelsPerUnit() const {
  return std::sqrt(std::max(_toPixels.xAxis.SquaredLength(), _toPixels.yAxis.SquaredLength()));
}

Rect Canvas::PixelBounds(const Rect& rect) const {
  // All four corners are needed, since any of them can be the outermost once the rectangle is
  // turned.
  const Vec2 corner = _toPixels.Apply(rect.min);
  Rect bounds{corner, corner};
  for (const Vec2 point : {rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    Include(bounds, _toPixels.Apply(point));
  }
  return bounds;
}

int Canvas::AddVertices(const Brush& brush, std::span<const CanvasVertex> vertices) {
  const Color color = brush.color * _tint;
  if (vertices.size() < 3 || color.a < FAINTEST_ALPHA) return -1;
  const std::size_t first = _frame->vertices.size();
  const Vec2 corner = _toPixels.Apply(vertices.front().position);
  Rect bounds{corner, corner};
  for (const CanvasVertex& vertex : vertices) {
    const Vec2 position = _toPixels.Apply(vertex.position);
    Include(bounds, position);
    _frame->vertices.push_back({position, {vertex.uv.x, 1 - vertex.uv.y}, vertex.color * color});
  }
  // The bounds are known only after the vertices have been added, so a shape that lies outside the
  // clip or has no area is taken off again by cutting the list back to its old length.
  if (HasArea(Intersection(bounds, _clip))) return static_cast<int>(first);
  _frame->vertices.resize(first);
  return -1;
}

void Canvas::ExtendBatch(const Brush& brush, int indexCount) {
  const DrawBatch batch{.picture = brush.picture,
                        .scale = PixelsPerUnit() * brush.zoom,
                        .restScale = _restScale * brush.zoom,
                        .blend = brush.additive ? Blend::Additive : Blend::Normal,
                        .grey = _grey || brush.grey,
                        .clip = _clip,
                        .firstIndex = static_cast<int>(_frame->indices.size())};
  // Compares with the last batch only, so the drawing order is unchanged here; JoinBatches looks
  // further back.
  if (_frame->batches.empty() || !CanJoin(_frame->batches.back(), batch)) _frame->batches.push_back(batch);
  _frame->batches.back().indexCount += indexCount;
}

}  // namespace bw
