/*
 * Turns the board into lists of figures without changing it. A search copies the matchable colours
 * into a grid, finds the runs along rows and columns, joins those that cross and files each result
 * by its figure type, with a centre chosen from the remembered swap where possible. Swaps of
 * supertiles bypass that search and build their figures directly. Separate passes pick random
 * colours, the supertiles to set off and the items ready for collection.
 */
#include "field/matching/match_finder.h"

#include <algorithm>

#include "base/lists.h"
#include "field/board.h"
#include "field/item_kinds.h"
#include "field/items/ground/crop.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"

namespace bw {
namespace {

constexpr std::size_t SHORTEST_RUN = 3;
constexpr std::size_t LINE_RUN = 4;
// Counts distinct items, the shared one once: runs of 3 and 4 make 6 and stay a cross, while 4 and
// 4, or 3 and 5, make 7 and become a SuperLong.
constexpr std::size_t LARGEST_CROSS = 6;
// Marks a cell whose item cannot match.
constexpr ItemType NO_COLOR = ItemType::Hole;

// A bottom item is collected once none of these lies below it.
constexpr ItemKinds HOLDING_UP =
    COLOR_KINDS | BOTTOM_ITEM_KINDS | ACORN_KINDS |
    ItemKinds{ItemType::Cannon, ItemType::Rock, ItemType::Cabbage, ItemType::Bush};

// A run of 3 is Simple, a run of 4 gives the line passed in, and 5 or more give a SuperLong.
FigureType FigureOfRun(std::size_t length, FigureType line) {
  return length < LINE_RUN ? FigureType::Simple : length == LINE_RUN ? line : FigureType::SuperLong;
}

// Only for items that are tiles: the result of AsTile() is used without a check.
bool IsPlainTile(BaseItem* item) {
  return !item->AsTile()->IsSuperTile();
}

}  // namespace

void MatchFinder::RememberSwap(BaseItem& first, BaseItem& second) {
  _firstSwapItem = &first;
  _secondSwapItem = &second;
}

ComboInfoContainer MatchFinder::CalculateField() const {
  CellGrid<ItemType> colors;
  for (const ItemCoords cell : COLUMN_BY_COLUMN)
    colors[cell] = _board.CheckCanMakeCombo(cell) ? _board.Main(cell)->Type : NO_COLOR;
  return CalcualteFigureType(FindRuns(colors, Direction::RIGHT), FindRuns(colors, Direction::DOWN));
}

std::vector<MatchFinder::Run> MatchFinder::FindRuns(const CellGrid<ItemType>& colors, ItemCoords step) const {
  std::vector<Run> runs;
  for (const ItemCoords start : ROW_BY_ROW) {
    const ItemType color = colors[start];
    const auto hasColor = [&](ItemCoords cell) { return cell.IsValid() && colors[cell] == color; };
    // A run is taken up only at its left or top end, where the cell before it has another colour.
    // Five in a row therefore give one run of five, not three overlapping runs of three.
    if (color == NO_COLOR || !hasColor(start + step) || hasColor(start - step)) continue;
    if (!hasColor(start + step * (SHORTEST_RUN - 1))) continue;
    Run& run = runs.emplace_back();
    for (ItemCoords cell = start; hasColor(cell); cell = cell + step) run.push_back(_board.Main(cell));
  }
  return runs;
}

// A column that crosses two rows joins the first. The second row then waits for the next search.
ComboInfoContainer MatchFinder::CalcualteFigureType(const std::vector<Run>& combosH,
                                                    std::vector<Run> combosV) const {
  ComboInfoContainer container;
  std::vector<BaseItem*> inTakenColumns;
  for (const Run& row : combosH) {
    if (std::ranges::find_first_of(row, inTakenColumns) != row.end()) continue;
    std::vector<Run> crossing;
    BaseItem* shared = nullptr;
    for (BaseItem* item : row) {
      const auto column =
          std::ranges::find_if(combosV, [item](const Run& run) { return ListContains(run, item); });
      if (column == combosV.end()) continue;
      // The items are noted before the column is moved from. Erasing it afterwards leaves in
      // combosV only the columns that cross no row, which the last loop files as plain runs.
      inTakenColumns.insert(inTakenColumns.end(), column->begin(), column->end());
      crossing.push_back(std::move(*column));
      combosV.erase(column);
      // When several columns cross the row, the rightmost shared item is kept.
      shared = item;
    }
    if (shared) {
      AddCrossing(row, crossing, shared, container);
    } else {
      AddToHolder(row, container, FigureOfRun(row.size(), FigureType::LongHorizontal));
    }
  }
  for (const Run& column : combosV)
    AddToHolder(column, container, FigureOfRun(column.size(), FigureType::LongVertical));
  return container;
}

void MatchFinder::AddCrossing(const Run& row, const std::vector<Run>& columns, BaseItem* shared,
                              ComboInfoContainer& container) const {
  Run items = row;
  for (const Run& column : columns) {
    // The shared item is in both the row and the column. Adding it once keeps the size a count of
    // distinct cells, which the cross limit relies on.
    for (BaseItem* item : column) AddOnce(items, item);
  }
  const bool isCross = items.size() <= LARGEST_CROSS;
  std::erase(items, shared);
  // A cross keeps the shared item as its centre, whichever items were swapped.
  if (isCross) return container.Crosses.push_back({shared, std::move(items)});
  // Put back because AddToHolder() chooses the centre from the whole list and takes it out itself.
  items.push_back(shared);
  AddToHolder(items, container, FigureType::SuperLong);
}

// Prefers the first swapped item, then the second, then the middle: index 2 for a run of four or
// five. If that is a supertile, the first plain tile of the list takes its place, so that the
// existing supertile is destroyed as an item and not used as the centre.
BaseItem* MatchFinder::ChooseCenter(const Run& list) const {
  BaseItem* center = ListContains(list, _firstSwapItem.Get())    ? _firstSwapItem.Get()
                     : ListContains(list, _secondSwapItem.Get()) ? _secondSwapItem.Get()
                                                                 : list[list.size() / 2];
  if (IsPlainTile(center)) return center;
  const auto plain = std::ranges::find_if(list, IsPlainTile);
  return plain == list.end() ? center : *plain;
}

void MatchFinder::AddToHolder(const Run& list, ComboInfoContainer& container, FigureType type) const {
  // In the order of FigureType.
  const std::array holders{&container.Simple, &container.LongHorizontal, &container.LongVertical,
                           &container.Crosses, &container.SuperLong};
  CombinationInfo figure{ChooseCenter(list), list};
  std::erase(figure.Items, figure.Center);
  // The centre is a supertile only when the list has no plain tile at all. Nothing is left to
  // become a new supertile then, so even a run of five is filed as Simple.
  if (!IsPlainTile(figure.Center)) type = FigureType::Simple;
  holders[static_cast<int>(type)]->push_back(std::move(figure));
}

// The cases go from strongest to weakest: two SuperLongs take the whole field, one takes the
// colour of its partner, and two lines or crosses form a Double. Any other pair, such as a line
// with a plain tile, has to make an ordinary match.
ComboInfoContainer MatchFinder::CalculateSwap(BaseItem& first, BaseItem& second) const {
  const Tile* firstTile = first.AsTile();
  const Tile* secondTile = second.AsTile();
  const bool isFirstSuperLong = firstTile && firstTile->IsSuperLong();
  const bool isSecondSuperLong = secondTile && secondTile->IsSuperLong();
  if (isFirstSuperLong && isSecondSuperLong) return GetAllDamagableItems(first, second);
  // The coloured partner goes first and the SuperLong second, as the centre. A partner that is no
  // tile gives an empty result, without a search of the field.
  if (isFirstSuperLong) return secondTile ? GetSameColorsItems(second, first) : ComboInfoContainer{};
  if (isSecondSuperLong) return firstTile ? GetSameColorsItems(first, second) : ComboInfoContainer{};
  if (firstTile && secondTile && firstTile->IsLineOrCross() && secondTile->IsLineOrCross())
    return {.Double = {{&first, {&second}}}};
  return CalculateField();
}

std::vector<BaseItem*> MatchFinder::MatchableItemsOf(ItemType color) const {
  std::vector<BaseItem*> items;
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    if (_board.Holds(cell, color) && _board.CheckCanMakeCombo(cell)) items.push_back(_board.Main(cell));
  }
  return items;
}

ComboInfoContainer MatchFinder::GetSameColorsItems(BaseItem& item, BaseItem& superItem) const {
  CombinationInfo figure{&superItem, {&item}};
  for (BaseItem* other : MatchableItemsOf(item.Type)) {
    // The partner is in the figure already and the supertile is its centre; listing either again
    // would make it a duplicate.
    if (other != &item && other != &superItem) figure.Items.push_back(other);
  }
  return {.SameColor = {std::move(figure)}};
}

ComboInfoContainer MatchFinder::GetAllDamagableItems(BaseItem& firstItem, BaseItem& secondItem) const {
  constexpr ItemKinds DAMAGEABLE = CHIP_KINDS | ItemKinds{ItemType::Acorn2};
  CombinationInfo figure{&firstItem, {&secondItem}};
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    BaseItem* item = _board.Main(cell);
    // Chosen by kind alone: CheckCanMakeCombo() is not asked here, unlike in the figure for a
    // single colour.
    if (item && item != &firstItem && item != &secondItem && DAMAGEABLE.Has(item->Type))
      figure.Items.push_back(item);
  }
  return {.SameColor = {std::move(figure)}};
}

ComboInfoContainer MatchFinder::GetSuperItems() const {
  ComboInfoContainer container;
  for (Tile* tile : _board.All<Tile>(COLUMN_BY_COLUMN)) {
    // Hits on one quarter never free it from its root, so it would fire for ever.
    if (tile->IsOnRoot()) continue;
    if (tile->Type == ItemType::SuperLongTile) {
      container.SameColor.push_back(GetSameColorsItemsRandom(*tile));
    } else if (tile->IsLineOrCross()) {
      // A figure with a centre and no items: the supertile is only to be fired, and what it hits
      // is not worked out here.
      container.Simple.push_back({tile, {}});
    }
  }
  return container;
}

CombinationInfo MatchFinder::GetSameColorsItemsRandom(BaseItem& superItem) const {
  const std::optional<ItemType> color = GetRandomColorFromFreeTiles();
  // With no colour to choose, the supertile still goes off, taking nothing with it.
  return {&superItem, color ? MatchableItemsOf(*color) : Run{}};
}

std::optional<ItemType> MatchFinder::GetRandomColorFromFreeTiles() const {
  std::vector<ItemType> colors;
  for (const Tile* tile : _board.All<Tile>(COLUMN_BY_COLUMN)) {
    // Each colour is listed once, so twenty red tiles and one blue tile still offer just two
    // choices.
    if (IsTileType(tile->Type) && tile->CanFall()) AddOnce(colors, tile->Type);
  }
  return colors.empty() ? std::nullopt : std::optional(PickRandom(colors));
}

int MatchFinder::GetRandomColorItems(std::vector<BaseItem*>& listToAdd) const {
  const std::optional<ItemType> color = GetRandomColorFromFreeTiles();
  if (!color) return 0;
  const std::size_t before = listToAdd.size();
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    // Takes the colour wherever it lies, including items that MatchableItemsOf() would leave out.
    if (_board.Holds(cell, *color)) listToAdd.push_back(_board.Main(cell));
  }
  // Only the new entries count: a list that grows from 4 to 10 gives 6.
  return static_cast<int>(listToAdd.size() - before);
}

void MatchFinder::AddBottomItems(ComboInfoContainer& containerToAdd) const {
  for (int column = 0; column < FIELD_SIZE; ++column) {
    // Climbs from the lowest row to the first item that holds others up, and that item alone
    // decides for the column. Of two bottom items in a column, only the lower can be collected by
    // one call; the upper has to wait.
    for (int row = FIELD_SIZE - 1; row >= 0; --row) {
      BaseItem* item = _board.Main({column, row});
      if (!item || !HOLDING_UP.Has(item->Type)) continue;
      if (IsBottomItemType(item->Type) && _board.CheckCanMove(item->Coords))
        containerToAdd.BottomItems.push_back(item);
      break;
    }
  }
}

void MatchFinder::AddSubstrateBackItems(ComboInfoContainer& containerToAdd) const {
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    // A crop is met once: in its own cell, the top left one.
    Crop* crop = _board.Get<Crop>(cell, ItemLayerType::SubstrateBack);
    if (crop && crop->Coords == cell && !crop->UnderBlockade()) containerToAdd.BottomItems.push_back(crop);
  }
}

}  // namespace bw
