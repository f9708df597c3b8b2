/*
 * Darkens the node's area except for a set of rectangular windows, and paints a rim inside the
 * edge of each. The owner fills the windows before drawing, in the node's own coordinates with the
 * origin at its centre. Windows that touch are made to look like one opening: the rim is left out
 * where the area beyond an edge is lit too.
 */
#include "level/tutorials/tutorial_shade.h"

#include <algorithm>
#include <array>

#include "engine/render/canvas.h"
#include "engine/scene/binder.h"

namespace bw {
namespace {

// The node's two edges along one axis, and those of the windows between them.
std::vector<float> Cuts(const std::vector<Rect>& windows, Vec2 size, float Vec2::* axis) {
  std::vector<float> cuts{-(size.*axis) / 2, size.*axis / 2};
  for (const Rect& window : windows) cuts.insert(cuts.end(), {window.min.*axis, window.max.*axis});
  std::ranges::sort(cuts);
  // Neighbouring windows share an edge, and a repeated cut would make a piece of no width. Only
  // exactly equal numbers are merged.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  return cuts;
}

// Parts count from 0 at the bottom left.
Rect PartOfFrame(int column, int row) {
  const Vec2 corner{static_cast<float>(column), static_cast<float>(row)};
  return {corner / 3, (corner + Vec2{1, 1}) / 3};
}

}  // namespace

void TutorialShade::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::string name;
  bind.Read(name, "picture");
  bind.Read(_rimWidth, "rimWidth");
  _frame = BindPicture(bind, name);
  // DrawRim reads the frame without a test, so a missing picture has to be reported here.
  if (!_frame) bind.Fail("names no picture");
}

bool TutorialShade::IsLit(Vec2 point) const {
  return std::ranges::any_of(windows, [point](const Rect& window) { return window.Contains(point); });
}

void TutorialShade::Draw(Canvas& canvas) {
  DrawDarkness(canvas);
  for (const Rect& window : windows) DrawRim(canvas, window);
}

// All window edges are cuts, so a piece lies wholly inside or wholly outside each window and its
// centre can speak for the whole. One window in the middle gives nine pieces, of which eight are
// dark.
void TutorialShade::DrawDarkness(Canvas& canvas) const {
  const std::vector<float> xs = Cuts(windows, canvas.Size(), &Vec2::x);
  const std::vector<float> ys = Cuts(windows, canvas.Size(), &Vec2::y);
  for (size_t row = 1; row < ys.size(); ++row) {
    for (size_t column = 1; column < xs.size(); ++column) {
      const Rect piece{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
      if (!IsLit(piece.Center())) canvas.DrawRect({.color = color}, piece);
    }
  }
}

void TutorialShade::DrawRim(Canvas& canvas, const Rect& window) const {
  constexpr int MIDDLE = 1;
  const Brush brush{.picture = _frame.get(), .color = {}};
  const Vec2 part = _frame->size / 3;
  const std::array xs{window.min.x, window.min.x + part.x, window.max.x - part.x, window.max.x};
  const std::array ys{window.min.y, window.min.y + part.y, window.max.y - part.y, window.max.y};
  const auto isLitBeyond = [&](Vec2 side) {
    // Looks half a frame part past the edge: for a window 100 wide and a part 30 wide, 65 from the
    // centre. A zero side stays at the centre, which is lit.
    return IsLit(window.Center() + side * (window.Size() / 2 + part / 2));
  };

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 side{static_cast<float>(column - MIDDLE), static_cast<float>(row - MIDDLE)};
      // With a lit neighbour on the right, the top right piece takes the top middle part of the
      // frame, so the straight rim runs on into the neighbour.
      const int frameColumn = isLitBeyond({side.x, 0}) ? MIDDLE : column;
      const int frameRow = isLitBeyond({0, side.y}) ? MIDDLE : row;
      if (frameColumn != MIDDLE || frameRow != MIDDLE) {
        canvas.DrawRect(brush, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                        PartOfFrame(frameColumn, frameRow));
      } else if (!isLitBeyond(side)) {
        // An inner corner, where the rims of two neighbours meet: a short piece of straight rim joins them.
        const Vec2 half{_rimWidth / 2, _rimWidth / 2};
        // The small square sits inside the window, flush with its corner: for a corner at {50, 50}
        // and a rim 10 wide, it is centred on {45, 45}.
        const Vec2 center = window.Center() + side * (window.Size() / 2 - half);
        canvas.DrawRect(brush, {center - half, center + half},
                        {{0.5f, 0}, {0.6f, _rimWidth / _frame->size.y}});
      }
    }
  }
}

}  // namespace bw
