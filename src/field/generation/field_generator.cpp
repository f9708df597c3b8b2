/*
 * Turns level data into items on the board, cell by cell. Each cell's entries go through
 * BuildEntry, which guards the layer and catches bad data, and BuildItem, which finds the builder;
 * the chip comes last because it depends on what the others left on the main layer. GenerateField
 * has to run before the hint, info and refill accessors are used, since it sets the level pointer
 * and creates the refill that they read. The refill also supplies the colours for cells without a
 * usable chip of their own.
 */
#include "field/generation/field_generator.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "field/board_background.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/generation/item_builders.h"
#include "field/generation/open_cells.h"
#include "field/items/tile.h"
#include "field/tile_pool_controller.h"
#include "level_data/level_data_error.h"
#include "level_data/season_level.h"

namespace bw {
namespace {

bool HasBottomItemGoal(const SeasonLevel& level) {
  using enum TaskType;
  return std::ranges::any_of(std::array{BottomItem, Manure, Bailer, Glove, Hose},
                             [&](TaskType goal) { return level.tasks.Get(goal) > 0; });
}

}  // namespace

void FieldGenerator::WarnLeftOut(ItemDataType kind, ItemCoords coords, std::string_view why) {
  Log::Warning(Format("level: {0} at {1} is left out: {2}", NameOf(kind), coords.ToString(), why));
}

void FieldGenerator::Bind(Binder& bind) {
  bind.Own(_fieldController);
  bind.Child(_fieldParent, "FieldParent");
  bind.Child(_background, "Background");
  // The names follow the order of ItemLayerType, because ParentOf computes its index from the
  // layer's value.
  for (int n = 0; const char* name : {"Items", "BackItems", "Beds", "Crops"})
    bind.Child(_layerParents[n++], name);
}

// Layer values 0 and 1 both land on the first node, "Items"; value 2 gives the second, and so on.
Node& FieldGenerator::ParentOf(ItemLayerType layer) const {
  return *_layerParents[std::max(static_cast<int>(layer) - 1, 0)];
}

void FieldGenerator::GenerateField(const SeasonLevel& level) {
  _seasonLevel = &level;
  CenterField();
  // The refill must exist before the cells are rolled and built: OpenCells takes it, and BuildChip
  // draws colours from it.
  _refill.emplace(*_fieldController, level.generator);
  OpenCells openCells(level, *_refill);
  openCells.RandomizeField();

  CellGrid<bool> isCell;
  for (const ItemCoords cell : ROW_BY_ROW) {
    _isRandom[cell] = openCells.IsOpen(cell);
    BuildCell(cell, openCells.KindAt(cell));
    // Asked only after the cell is built, because a cell that the level lacks becomes a hole in
    // BuildCell.
    isCell[cell] = !_fieldController->GetBoard().Holds(cell, ItemType::Hole);
  }
  _background->Build(isCell);
  if (HasBottomItemGoal(level)) _background->MarkExits(isCell);
  // Gives the refill its starting counts, so that the first move already has something to compare
  // the field with.
  _refill->RefreshDropItemsCounters();
}

SeasonLevel FieldGenerator::GenerateFieldForTest(SeasonLevel level) {
  using enum ColorType;
  constexpr ColorType CHIPS[3][3] = {{Red, Green, Red}, {Blue, Red, Yellow}, {Purple, Orange, White}};
  constexpr ItemCoords CORNER{5, 5};
  level.terms.moves = 8;
  level.cols = level.rows = FIELD_SIZE;
  level.items.assign(FIELD_SIZE, LevelItemsCol(FIELD_SIZE));
  for (const ItemCoords cell : ROW_BY_ROW) {
    // IsValid serves here to reject negative differences: cells left of or above the corner become
    // holes. Cell (7, 6) gives chip (2, 1), which is CHIPS[1][2], Yellow. The table has three rows
    // and columns, so the field may not be larger than 8.
    if (const ItemCoords chip = cell - CORNER; chip.IsValid()) {
      level.SetItemValue(TileValue{CHIPS[chip.J][chip.I]}, ItemDataType::Tile, cell.I, cell.J);
    } else {
      level.SetItemValue(ValueData{}, ItemDataType::Hole, cell.I, cell.J);
    }
  }
  level.SetItemValue(SuperTileValue{SuperTileType::Horizontal}, ItemDataType::Supertile, 7, 6);
  return level;
}

// Moves the field by half a cell for each column and row that the level has less than the full
// size: two missing columns shift it one cell to the right. The shift is added to the node's
// position, so a second call would move it again.
void FieldGenerator::CenterField() {
  const auto missing = [](int count) {
    return static_cast<float>(FIELD_SIZE - std::clamp(count, 1, FIELD_SIZE));
  };
  _fieldParent->position += Vec2{missing(_seasonLevel->cols), -missing(_seasonLevel->rows)} * (CELL_SIZE / 2);
}

void FieldGenerator::BuildCell(ItemCoords coords, ItemType rolledColor) {
  const ItemData* cell = _seasonLevel->FindCell(coords.I, coords.J);
  if (!cell) {
    BuildEntry(ItemDataType::Hole, {{ItemDataType::Hole, {}}}, coords);
    return;
  }
  for (const auto& [kind, values] : *cell) {
    if (kind == ItemDataType::SpreadDrop) {
      _spreadDropCoords.push_back(coords);
    } else if (kind == ItemDataType::MoleDrop) {
      _moleDropCoords.push_back(coords);
    } else if (kind == ItemDataType::Crop) {
      // Crops need a path of their own because one entry covers several cells.
      BuildCrop(*cell, coords);
    } else if (kind != ItemDataType::Tile && ItemDataTypeHelper::GetLayer(kind) != ItemLayerType::None) {
      BuildEntry(kind, *cell, coords);
    }
  }
  BuildChip(*cell, coords, rolledColor);
}

// A chip yields to any other item of its cell, and fills a cell whose own item could not be built.
void FieldGenerator::BuildChip(const ItemData& cell, ItemCoords coords, ItemType rolledColor) {
  Board& board = _fieldController->GetBoard();
  if (board.Main(coords)) {
    // A chip entry beside a rock or a cabbage is normal level data, so it is passed over without a
    // warning.
    const bool isExpected = board.Holds(coords, ItemType::Rock) || board.Holds(coords, ItemType::Cabbage);
    if (cell.Contains(ItemDataType::Tile) && !isExpected)
      WarnLeftOut(ItemDataType::Tile, coords, "the cell is taken");
    return;
  }
  if (cell.Contains(ItemDataType::Tile) && BuildEntry(ItemDataType::Tile, cell, coords)) return;

  // A roll that is no colour is replaced by a draw from the level's default weights, which is what
  // -1 selects.
  const std::optional<ColorType> rolled = Tile::TileTypeToColor(rolledColor);
  const ColorType color = rolled ? *rolled : _refill->GetWeightedRandomColor(-1);
  // The copy keeps the cell's other entries, so the replacement chip is built together with them.
  // If that fails as well, a plain chip from the pool is put there.
  ItemData filled = cell;
  filled.Set(ItemDataType::Tile, ValueDictionary::From(TileValue{color}));
  if (!BuildEntry(ItemDataType::Tile, filled, coords))
    board.Put(CreateTile(coords, Tile::ColorToTileType(color)), coords);
}

// Returns true only if an item now stands on the board. The first entry to claim a layer of a cell
// keeps it, and later ones are logged and dropped.
bool FieldGenerator::BuildEntry(ItemDataType kind, const ItemData& cell, ItemCoords coords) {
  Board& board = _fieldController->GetBoard();
  const ItemLayerType layer = ItemDataTypeHelper::GetLayer(kind);
  if (board.At(layer, coords)) {
    WarnLeftOut(kind, coords, "the cell is taken");
    return false;
  }
  // Catching the error for each entry means that a faulty one costs only itself, and the rest of
  // the level is still built.
  try {
    BaseItem* item = BuildItem(kind, cell, coords);
    if (!item) WarnLeftOut(kind, coords, "it is no known item");
    board.Set(layer, coords, item);
    return item != nullptr;
  } catch (const LevelDataError& error) {
    WarnLeftOut(kind, coords, error.what());
    return false;
  }
}

void FieldGenerator::BuildCrop(const ItemData& cell, ItemCoords coords) {
  Board& board = _fieldController->GetBoard();
  std::vector<ItemCoords> cells;
  try {
    cells = FieldTools::GetCropCells(cell.At(ItemDataType::Crop).Get<CropValue>().type, coords);
  } catch (const LevelDataError& error) {
    return WarnLeftOut(ItemDataType::Crop, coords, error.what());
  }
  // All cells are checked before anything is built, so a crop that does not fit leaves no partial
  // entry behind.
  const bool fits = std::ranges::all_of(cells, [&](ItemCoords part) {
    return part.IsValid() && _seasonLevel->FindCell(part.I, part.J) && !board.SubstrateBack(part);
  });
  // A crop that reaches off the level, or over another, could never be harvested whole.
  if (!fits) return WarnLeftOut(ItemDataType::Crop, coords, "it does not fit");
  if (!BuildEntry(ItemDataType::Crop, cell, coords)) return;
  // Every covered cell points to the one item built at the corner, so a lookup from any of them
  // finds the same crop, and a later crop that overlaps it fails the check above.
  for (const ItemCoords part : cells)
    board.Set(ItemLayerType::SubstrateBack, part, board.SubstrateBack(coords));
}

// The cell must contain the kind, as its values are looked up first. Null means that the kind has
// no builder or that its values name no item type; BuildEntry turns that into a warning.
BaseItem* FieldGenerator::BuildItem(ItemDataType kind, const ItemData& cell, ItemCoords coords) {
  const ValueDictionary& values = cell.At(kind);
  const ItemBuilder build = FindItemBuilder(kind);
  const std::optional<ItemType> type = ItemDataTypeHelper::ItemDataToType(kind, values);
  if (!build || !type) return nullptr;
  CellEntry::CheckModifiers(cell);
  return &build({*this, coords, *type, ItemDataTypeHelper::GetLayer(kind), values, cell});
}

Tile& FieldGenerator::CreateTile(ItemCoords coords, ItemType type) {
  Tile& tile = _fieldController->PoolController->GetFreeItem();
  tile.Init(coords, ParentOf(ItemLayerType::Main), type, *_fieldController);
  return tile;
}

std::optional<CellSwap> FieldGenerator::GetForcedHintPositions() const {
  const StartHintGroup& hint = _seasonLevel->startHintGroup;
  // A hint that is switched off is no mistake in the level, so it passes without a warning.
  if (!hint.isEnabled) return std::nullopt;
  const CellSwap move{{hint.i1, hint.j1}, {hint.i2, hint.j2}};
  if (move.from.IsValid() && move.to.IsValid() && move.from.IsNextTo(move.to)) return move;
  // The hint would point at a move that nobody can make.
  Log::Warning(Format("level: the start hint {0}{1} is no swap", move.from.ToString(), move.to.ToString()));
  return std::nullopt;
}

const SpreadInfo& FieldGenerator::GetSpreadInfo() const {
  return _seasonLevel->generator.spreadInfo;
}

const MoleInfo& FieldGenerator::GetMoleInfo() const {
  return _seasonLevel->generator.moleInfo;
}

const BeeInfo& FieldGenerator::GetBeeInfo() const {
  return _seasonLevel->generator.beeInfo;
}

}  // namespace bw
