/*
 * Places the active children of a node in centred rows. Arrange first lets RefreshCells compare
 * the children with the remembered list, and does nothing more when they match, so repeated calls
 * in a frame are cheap. A new cell size or spacing therefore shows only after the list changes.
 */
#include "engine/widgets/grid.h"

#include <algorithm>

#include "engine/scene/binder.h"

namespace bw {

void Grid::Bind(Binder& bind) {
  bind.Read(_columns, "columns");
  bind.Read(_cell, "cell");
  bind.Read(_spacing, "spacing");
  bind.Read(_fromTop, "fromTop");
  bind.Read(_resize, "resize");
  bind.Read(_centerLastRow, "centerLastRow");
}

void Grid::SetColumns(int columns) {
  _columns = columns;
  // Forgetting the children makes the next Arrange place them again.
  _cells.clear();
}

// Answers whether the children to be laid out are other than last time.
bool Grid::RefreshCells() {
  std::size_t count = 0;
  bool changed = false;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActiveSelf() || child->IsDoomed()) continue;
    if (count == _cells.size()) _cells.emplace_back();
    Ref<Node>& cell = _cells[count++];
    if (cell == child.get()) continue;
    cell = child.get();
    changed = true;
  }
  // Children gone from the end leave no mismatch in the loop; only the count tells.
  changed = changed || count != _cells.size();
  _cells.resize(count);
  return changed;
}

// Children are placed only when they change, so that a tween may move one in between.
void Grid::Arrange() {
  if (!RefreshCells()) return;
  const int count = static_cast<int>(_cells.size());
  // With 4 columns and 3 children, a centred grid uses 3 columns and an uncentred one keeps 4. The
  // outer max avoids dividing by zero without children.
  const int columns = std::max(1, _columns > 0 && (_columns < count || !_centerLastRow) ? _columns : count);
  const int rows = (count + columns - 1) / columns;
  const Vec2 pitch = _cell + _spacing;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int across = _centerLastRow ? std::min(columns, count - row * columns) : columns;
    // Counted in half pitches from the block's middle: two cells in a centred row get -1 and 1,
    // three get -2, 0 and 2.
    const Vec2 halfSteps{static_cast<float>(2 * (i % columns) - across + 1),
                         static_cast<float>((_fromTop ? 0 : rows - 1) - 2 * row)};
    _cells[i]->position = pitch * halfSteps / 2;
  }
  if (!_resize) return;
  GetNode().size =
      count > 0 ? pitch * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - _spacing : Vec2();
}

}  // namespace bw
