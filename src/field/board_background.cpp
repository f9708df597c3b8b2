/*
 * Builds the picture behind the items from a grid that tells which squares belong to the board.
 * Build lays a chequered square in each cell, then visits the corners between cells and picks a
 * rim piece by which of the four neighbours exist. MarkExits adds arrows at the lowest cells.
 */
#include "field/board_background.h"

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "field/items/base_item.h"

namespace bw {
namespace {

// The sum of all four bits, 1 + 2 + 4 + 8.
constexpr int ALL_FOUR = 15;

// One bit for each of the four cells around the top left corner of this one.
int RimNumber(const CellGrid<bool>& isCell, ItemCoords corner) {
  int number = 0;
  // The bits 1, 2, 4 and 8 stand for upper left, upper right, lower left and lower right. Squares
  // off the field count as missing: the top left corner of a full board gives 8, and a corner
  // further down its left side gives 2 + 8 = 10.
  for (int bit = 1; const ItemCoords offset : {ItemCoords{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) {
    if (const ItemCoords cell = corner + offset; cell.IsValid() && isCell[cell]) number |= bit;
    bit *= 2;
  }
  return number;
}

void Lay(std::string_view templateName, Node& parent, Vec2 position, std::string_view picture) {
  Image& image = Instantiate<Image>(templateName, parent);
  image.GetNode().position = position;
  image.SetPicture(picture);
}

}  // namespace

void BoardBackground::Bind(Binder& bind) {
  bind.Child(_rim, "Rim");
  bind.Child(_cells, "Cells");
}

void BoardBackground::Build(const CellGrid<bool>& isCell) {
  for (const ItemCoords cell : ROW_BY_ROW) {
    const bool isLight = (cell.I + cell.J) % 2 == 0;
    if (isCell[cell])
      Lay("items/parts/cell", *_cells, BaseItem::GetLocalPosition(cell),
          isLight ? "cell_light" : "cell_dark");
  }
  constexpr Vec2 TO_CORNER{-CELL_SIZE / 2, CELL_SIZE / 2};
  // There is one more corner than cells each way, so the loops include FIELD_SIZE; without it the
  // right and bottom rims would be missing.
  for (int row = 0; row <= FIELD_SIZE; ++row) {
    for (int column = 0; column <= FIELD_SIZE; ++column) {
      const int number = RimNumber(isCell, {column, row});
      // No outline passes through a corner with no cells around it, or with all four.
      if (number == 0 || number == ALL_FOUR) continue;
      Lay("items/parts/rim", *_rim, BaseItem::GetLocalPosition({column, row}) + TO_CORNER,
          "board_edge_" + std::to_string(number));
    }
  }
}

void BoardBackground::MarkExits(const CellGrid<bool>& isCell) {
  for (int column = 0; column < FIELD_SIZE; ++column) {
    // Climbs from the bottom row to the column's lowest cell. A column without cells runs off the
    // top, and gets no arrow.
    ItemCoords cell{column, FIELD_SIZE - 1};
    while (cell.IsValid() && !isCell[cell]) --cell.J;
    if (cell.IsValid())
      Instantiate("items/parts/exit_arrow", GetNode()).position = BaseItem::GetLocalPosition(cell);
  }
}

}  // namespace bw
