#pragma once

#include <optional>
#include <vector>

#include "level_data/generator_info.h"
#include "level_data/item_data.h"
#include "level_data/item_values.h"
#include "level_data/level_terms.h"

namespace bw {

// One column of a level, top cell first.
struct LevelItemsCol {
  LevelItemsCol() = default;
  explicit LevelItemsCol(int rows) : items(static_cast<std::size_t>(rows)) {}

  ItemData& operator[](int row) { return items.at(static_cast<std::size_t>(row)); }
  const ItemData& operator[](int row) const { return items.at(static_cast<std::size_t>(row)); }
  int Length() const { return static_cast<int>(items.size()); }

  std::vector<ItemData> items;
};

// The swap of (i1, j1) and (i2, j2), hinted when the level starts.
struct StartHintGroup {
  bool isEnabled = false;
  int i1 = 0;
  int j1 = 0;
  int i2 = 0;
  int j2 = 0;
};

// One level as authored: what its cells start with, its goals, its refill and its limits.
struct SeasonLevel {
  // Null outside the grid.
  const ItemData* FindCell(int col, int row) const;
  ItemData* FindCell(int col, int row);

  // False outside the grid.
  bool CheckItemValue(ItemDataType type, int col, int row) const;

  // A copy of the entry's values; nothing outside the grid or when the cell has no such entry.
  template <class T>
  std::optional<T> GetItemValue(ItemDataType type, int col, int row) const {
    if (!CheckItemValue(type, col, row)) return std::nullopt;
    return FindCell(col, row)->At(type).Get<T>();
  }

  // Adds the entry or replaces all of its values. False outside the grid.
  template <class T>
  bool SetItemValue(const T& value, ItemDataType type, int col, int row) {
    ItemData* cell = FindCell(col, row);
    if (cell) cell->Set(type, ValueDictionary::From(value));
    return cell != nullptr;
  }

  std::vector<LevelItemsCol> items;  // By column.
  TaskCount tasks;
  GeneratorInfo generator;
  LevelTerms terms;
  StartHintGroup startHintGroup;
  int cols = 0;
  int rows = 0;
  bool isBonusLevel = false;
  int needPoints = 0;
  int number = 0;  // Orders the levels of a season.
};

}  // namespace bw
