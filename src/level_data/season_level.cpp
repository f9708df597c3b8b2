/*
 * Finds a level's cells by column, then row, with the bounds checks in one const lookup that the
 * others go through.
 */
#include "level_data/season_level.h"

#include <utility>

namespace bw {

const ItemData* SeasonLevel::FindCell(int col, int row) const {
  if (col < 0 || col >= std::ssize(items)) return nullptr;
  const LevelItemsCol& column = items[static_cast<std::size_t>(col)];
  // Checked against this column's own length, not against `rows`.
  return row >= 0 && row < column.Length() ? &column[row] : nullptr;
}

ItemData* SeasonLevel::FindCell(int col, int row) {
  // The cast is sound because this overload runs only on a non-const level.
  return const_cast<ItemData*>(std::as_const(*this).FindCell(col, row));
}

bool SeasonLevel::CheckItemValue(ItemDataType type, int col, int row) const {
  const ItemData* cell = FindCell(col, row);
  return cell && cell->Contains(type);
}

}  // namespace bw
