#pragma once

#include <array>
#include <vector>

#include "field/board.h"
#include "level_data/crop_type.h"

// Questions about neighbours and distances on the board.
namespace bw::FieldTools {

inline constexpr int UNREACHED = -1;
inline constexpr int BLOCKED = -10;

// The steps to a cell's eight neighbours, clockwise.
inline constexpr std::array<ItemCoords, 8> AROUND{
    {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}}};

// The rotation that turns a picture which faces right along this step.
float HeadingOf(ItemCoords step);

// Left, right, up, down; those that are on the field.
std::vector<ItemCoords> GetValidLittleCross(ItemCoords center);

template <class T>
std::vector<T*> GetTypedLittleCross(const Board& board, ItemCoords center) {
  std::vector<T*> items;
  for (const ItemCoords cell : GetValidLittleCross(center)) {
    if (T* item = board.Get<T>(cell)) items.push_back(item);
  }
  return items;
}

// The selectable items to the right, left, below and above.
std::vector<SelectableItem*> GetLittleCrossTile(const Board& board, ItemCoords center);
// Those of them that are uncovered: acorns, and chips that are no supertiles.
std::vector<SelectableItem*> GetNearTileClear(const Board& board, ItemCoords center);

// For each cell, the steps to the nearest target around rocks, holes and empty cells.
CellGrid<int> GetSpreadPath(const Board& board, const std::vector<ItemCoords>& targets);

// How many cells a supertile's flash may run to the right, down, to the left and up.
std::array<int, 4> GetTilesToSidesWithUnbreakable(const Board& board, ItemCoords coords);

// The cells of a crop whose top left cell is given, row by row. Some may lie off the field.
std::vector<ItemCoords> GetCropCells(CropType type, ItemCoords corner);

}  // namespace bw::FieldTools
