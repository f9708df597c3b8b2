/*
 * Works out a kind for each cell of the field, then draws colours for the open ones. The
 * constructor sorts the cells into fixed and open, and RandomizeField fills the open ones until
 * CheckThereIsAMove is content or the tries run out. Until that call an open cell still reads
 * RandomTile.
 */
#include "field/generation/open_cells.h"

#include <algorithm>

#include "base/log.h"
#include "field/field_tools.h"
#include "field/generation/field_refill.h"
#include "field/item_kinds.h"
#include "level_data/season_level.h"

namespace bw {
namespace {

constexpr int REROLLS = 10;

// The first entry on the main layer that yields a kind decides. A cell with data but no such entry
// counts as RandomTile, and so as open.
ItemType MainKindOf(const ItemData& cell) {
  for (const auto& [type, values] : cell) {
    if (ItemDataTypeHelper::GetLayer(type) != ItemLayerType::Main) continue;
    try {
      if (const auto kind = ItemDataTypeHelper::ItemDataToType(type, values)) return *kind;
    } catch (const std::exception&) {
      // The generator logs the faulty entry when it comes to build it.
    }
  }
  return ItemType::RandomTile;
}

bool HasAny(const ItemData& cell, std::initializer_list<ItemDataType> types) {
  return std::ranges::any_of(types, [&](ItemDataType type) { return cell.Contains(type); });
}

}  // namespace

OpenCells::OpenCells(const SeasonLevel& level, const FieldRefill& refill)
    : _level(level), _refill(refill), _colors(refill.GetAvailableDefaultTileColors()) {
  for (const ItemCoords cell : ROW_BY_ROW) {
    const ItemData* data = level.FindCell(cell.I, cell.J);
    // A cell without data becomes a Hole. Hence a cell with a tile kind always has data, and
    // TileIsSimpleAndFree relies on that when it dereferences FindCell.
    _kinds[cell] = data ? MainKindOf(*data) : ItemType::Hole;
    _isOpen[cell] = _kinds[cell] == ItemType::RandomTile;
  }
}

void OpenCells::RandomizeField() {
  Fill();
  // Up to 11 fills in all: the first and 10 more. The last one is kept without another check.
  for (int reroll = 0; reroll < REROLLS && !CheckThereIsAMove(); ++reroll) Fill();
}

void OpenCells::Fill() {
  for (const ItemCoords cell : ROW_BY_ROW) {
    if (_isOpen[cell]) _kinds[cell] = GetRanomizedTileWithoutWeight(cell);
  }
}

// Strikes out the neighbours' colours: with red, green and blue to choose from and red and blue
// beside the cell, green is left. If none is left, a weighted colour is drawn, which may equal a
// neighbour's.
ItemType OpenCells::GetRanomizedTileWithoutWeight(ItemCoords cell) const {
  std::vector<ItemType> colors = _colors;
  for (const ItemCoords neighbour : FieldTools::GetValidLittleCross(cell))
    std::erase(colors, _kinds[neighbour]);
  if (!colors.empty()) return PickRandom(colors);
  Log::Info("cannot break combination at " + cell.ToString());
  return ItemDataTypeHelper::ColorToTileType(_refill.GetWeightedRandomColor(-1));
}

bool OpenCells::CheckThereIsAMove() const {
  return std::ranges::any_of(ROW_BY_ROW,
                             [this](ItemCoords cell) { return TileIsMovable(cell) && ThereIsAMove(cell); });
}

bool OpenCells::ThereIsAMove(ItemCoords cell) const {
  const auto isLike = [&](ItemCoords other) {
    // The cell itself does not count, since its tile would have left for the target.
    return other != cell && TileIsSimpleAndFree(other) && _kinds[other] == _kinds[cell];
  };
  for (const ItemCoords target : FieldTools::GetValidLittleCross(cell)) {
    if (!TileIsMovable(target)) continue;
    for (const ItemCoords step : {Direction::LEFT, Direction::RIGHT, Direction::UP, Direction::DOWN}) {
      // For a tile going from (2,3) to (3,3), the step up looks for its colour at (3,2) and then
      // at (3,1) or (3,4).
      if (isLike(target + step) && (isLike(target + step * 2) || isLike(target - step))) return true;
    }
  }
  return false;
}

bool OpenCells::TileIsSimpleAndFree(ItemCoords cell) const {
  using enum ItemDataType;
  // The order matters: the validity test guards the grid against the steps off the field that
  // ThereIsAMove takes.
  return cell.IsValid() && IsTileType(_kinds[cell]) &&
         !HasAny(*_level.FindCell(cell.I, cell.J), {UpperBlock, UpperLock, Spread, Coocon, Net, Root});
}

// A locust or a bee holds a tile in place, yet that tile can still complete another one's match.
bool OpenCells::TileIsMovable(ItemCoords cell) const {
  return TileIsSimpleAndFree(cell) &&
         !HasAny(*_level.FindCell(cell.I, cell.J), {ItemDataType::Locust, ItemDataType::Bee});
}

}  // namespace bw
