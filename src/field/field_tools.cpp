/*
 * Answers questions about the board without changing it: which neighbours a cell has, how far
 * cells lie from a set of targets, how far a line runs until something stops it. The neighbour
 * lists leave out what is off the field or empty, and the path search walks the same four-cell
 * cross.
 */
#include "field/field_tools.h"

#include <cmath>
#include <numbers>

#include "field/item_kinds.h"
#include "field/items/tile.h"

namespace bw::FieldTools {

// Rows grow downwards while angles grow anticlockwise, hence the minus: the step {0, 1}, down,
// gives -90.
float HeadingOf(ItemCoords step) {
  return static_cast<float>(std::atan2(-step.J, step.I) * 180 / std::numbers::pi);
}

std::vector<ItemCoords> GetValidLittleCross(ItemCoords center) {
  std::vector<ItemCoords> cells;
  for (const ItemCoords step : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
    if ((center + step).IsValid()) cells.push_back(center + step);
  }
  return cells;
}

std::vector<SelectableItem*> GetLittleCrossTile(const Board& board, ItemCoords center) {
  std::vector<SelectableItem*> items;
  for (const ItemCoords step : {Direction::RIGHT, Direction::LEFT, Direction::DOWN, Direction::UP}) {
    if (SelectableItem* item = board.Get<SelectableItem>(center + step)) items.push_back(item);
  }
  return items;
}

std::vector<SelectableItem*> GetNearTileClear(const Board& board, ItemCoords center) {
  std::vector<SelectableItem*> items = GetLittleCrossTile(board, center);
  std::erase_if(items, [](SelectableItem* item) {
    const Tile* tile = item->AsTile();
    return !item->CanFall() || (tile ? tile->IsSuperTile() : !ACORN_KINDS.Has(item->Type));
  });
  return items;
}

// Breadth-first search from all targets at once. The queue is served in order, so the first
// distance a cell gets is its shortest, and it is not queued again. Cells that no path reaches
// keep UNREACHED.
CellGrid<int> GetSpreadPath(const Board& board, const std::vector<ItemCoords>& targets) {
  CellGrid<int> distances;
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    const BaseItem* item = board.Main(cell);
    distances[cell] =
        !item || item->Type == ItemType::Rock || item->Type == ItemType::Hole ? BLOCKED : UNREACHED;
  }
  std::vector<ItemCoords> queue = targets;
  // This follows the blocking pass, so a target counts as 0 even when it is a rock itself.
  for (const ItemCoords target : targets) distances[target] = 0;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const ItemCoords cell = queue[next];
    for (const ItemCoords neighbour : GetValidLittleCross(cell)) {
      if (distances[neighbour] != UNREACHED) continue;
      distances[neighbour] = distances[cell] + 1;
      queue.push_back(neighbour);
    }
  }
  return distances;
}

std::array<int, 4> GetTilesToSidesWithUnbreakable(const Board& board, ItemCoords coords) {
  constexpr ItemKinds UNBREAKABLE = ACORN_KINDS | ItemKinds{ItemType::Rock};
  const auto reach = [&](ItemCoords step) {
    // Starts at -1 because the loop counts the starting cell too. Three free cells up to the edge
    // give 3; an unbreakable item on the third gives 2.
    int cells = -1;
    for (ItemCoords cell = coords; cell.IsValid(); cell = cell + step, ++cells) {
      if (const BaseItem* item = board.Main(cell); item && UNBREAKABLE.Has(item->Type)) break;
    }
    return cells;
  };
  return {reach(Direction::RIGHT), reach(Direction::DOWN), reach(Direction::LEFT), reach(Direction::UP)};
}

std::vector<ItemCoords> GetCropCells(CropType type, ItemCoords corner) {
  const int columns = type == CropType::Carrot3x2 ? 3 : 2;
  const int rows = type == CropType::Carrot2x3 ? 3 : 2;
  std::vector<ItemCoords> cells;
  // For Carrot3x2, n = 4 gives {1, 1}, the middle of the second row.
  for (int n = 0; n < columns * rows; ++n) cells.push_back(corner + ItemCoords{n % columns, n / columns});
  return cells;
}

}  // namespace bw::FieldTools
