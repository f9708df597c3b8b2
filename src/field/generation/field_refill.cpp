/*
 * Turns the level's drop settings into a waiting list of special items and deals that list out
 * over the empty cells, with random chips for the rest. A move starts with ReportStepStarted,
 * which renews the allowances. CountDropItemsGenerating then queues what is due, GenerateItems
 * places it, and RefreshDropItemsCounters stores the counts that the next move is compared with. A
 * queued kind stays queued until a column that accepts it has a free cell.
 */
#include "field/generation/field_refill.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/tile.h"
#include "level/task_controller.h"
#include "level_data/season_level.h"

namespace bw {
namespace {

// What one kind of drop item is on the field.
struct DropRule {
  // The task whose count caps this kind's drops in CountDue.
  TaskType goal;
  // The item's kind, which for an explosive is its colour; RandomTile for a chip with a worm.
  ItemType type;
  // Also decides how the item is recognised in IsDropOf and built in GenerateDropItem.
  ItemDataType entry;
  BottomItemType bottomItem = BottomItemType::Bottle;
  int wormLevel = 0;
};

// In the order of DropItemType.
constexpr DropRule DROP_RULES[] = {
    {TaskType::Acorn, ItemType::Acorn, ItemDataType::Acorn},
    {TaskType::Acorn2, ItemType::Acorn2, ItemDataType::Acorn2},
    {TaskType::BottomItem, ItemType::BottomItem, ItemDataType::BottomItem, BottomItemType::Bottle},
    {TaskType::Glove, ItemType::Glove, ItemDataType::BottomItem, BottomItemType::Glove},
    {TaskType::Hose, ItemType::Hose, ItemDataType::BottomItem, BottomItemType::Hose},
    {TaskType::Manure, ItemType::Manure, ItemDataType::BottomItem, BottomItemType::Manure},
    {TaskType::Bailer, ItemType::Bailer, ItemDataType::BottomItem, BottomItemType::Bailer},
    {TaskType::UpperItem1, ItemType::RandomTile, ItemDataType::Package, {}, 1},
    {TaskType::UpperItem2, ItemType::RandomTile, ItemDataType::Package, {}, 2},
    {TaskType::None, ItemType::TileBlue, ItemDataType::Explosive},
    {TaskType::None, ItemType::TileGreen, ItemDataType::Explosive},
    {TaskType::None, ItemType::TileOrange, ItemDataType::Explosive},
    {TaskType::None, ItemType::TilePurple, ItemDataType::Explosive},
    {TaskType::None, ItemType::TileRed, ItemDataType::Explosive},
    {TaskType::None, ItemType::TileWhite, ItemDataType::Explosive},
    {TaskType::None, ItemType::TileYellow, ItemDataType::Explosive},
};

// The enum value is the index, so a new DropItemType needs its row at the same position in the
// table.
const DropRule& RuleOf(DropItemType kind) {
  return DROP_RULES[static_cast<int>(kind)];
}

bool IsDropOf(const DropRule& rule, BaseItem& item) {
  const Tile* tile = item.AsTile();
  if (rule.entry == ItemDataType::Package) return tile && tile->GetUpperLayerLevel() == rule.wormLevel;
  // An explosive's type is only its chip colour, so without this test every plain red chip would
  // count as a red explosive.
  if (rule.entry == ItemDataType::Explosive && !(tile && tile->IsExplosive())) return false;
  return item.Type == rule.type;
}

}  // namespace

FieldRefill::FieldRefill(FieldController& field, const GeneratorInfo& info)
    : _field(field), _info(info), _weightedRandomColors(info.defaultWeights) {
  // One generator for each column of the full field, even if the level is narrower, so that a
  // cell's column can be used as the index directly.
  for (int column = 0; column < FIELD_SIZE; ++column) _columnGenerators.emplace_back(info, column);
  for (const auto& [kind, perMove] : info.dropCount) {
    // An explosive without its count of moves would go off as it lands.
    if (RuleOf(kind).entry == ItemDataType::Explosive && info.bombs.Get(kind) <= 0) {
      Log::Warning(Format("level: {0} is not dropped: it has no \"bombs\" entry", NameOf(kind)));
    } else {
      _drops.push_back({kind, perMove});
    }
  }
}

ColorType FieldRefill::GetWeightedRandomColor(int columnIndex) const {
  if (columnIndex < 0 || columnIndex >= FIELD_SIZE) return _weightedRandomColors.GetRandom();
  return _columnGenerators[columnIndex].GetRandomColor();
}

std::vector<ItemType> FieldRefill::GetAvailableDefaultTileColors() const {
  std::vector<ItemType> kinds;
  for (const ColorType color : _weightedRandomColors.Available())
    kinds.push_back(Tile::ColorToTileType(color));
  return kinds;
}

TaskType FieldRefill::DropItemToTaskType(DropItemType dropItem) {
  return RuleOf(dropItem).goal;
}

int FieldRefill::CountDropItemsOnField(DropItemType dropItem) const {
  return static_cast<int>(std::ranges::count_if(COLUMN_BY_COLUMN, [&](ItemCoords cell) {
    BaseItem* item = _field.GetBaseItem(cell);
    return item && IsDropOf(RuleOf(dropItem), *item);
  }));
}

// movesCounter is left alone here, because its countdown runs across several moves.
void FieldRefill::ReportStepStarted() {
  for (Drop& drop : _drops) {
    drop.generatedThisTurn = 0;
    drop.movesCountedThisTurn = false;
  }
}

void FieldRefill::RefreshDropItemsCounters() {
  for (Drop& drop : _drops) drop.onFieldAtLastStep = CountDropItemsOnField(drop.kind);
}

void FieldRefill::CountDropItemsGenerating() {
  for (Drop& drop : _drops) {
    // No more than the field has cells: a faulty allowance must not fill the waiting list for good.
    const int due = std::clamp(CountDue(drop), 0, FIELD_SIZE * FIELD_SIZE);
    // The allowance is spent when an item is queued, not when it lands, so a further call in the
    // same move does not grant it again.
    drop.generatedThisTurn += due;
    _waitingDropItemsList.insert(_waitingDropItemsList.end(), due, drop.kind);
  }
}

int FieldRefill::CountDue(Drop& drop) {
  const SeasonLevel& level = _field.GetLevel();
  // Only the columns that the level uses are asked. A kind that none of them accepts would sit in
  // the waiting list forever.
  const auto columns = _columnGenerators | std::views::take(std::max(level.cols, 0));
  if (std::ranges::none_of(columns,
                           [&](const ColumnGenerator& column) { return column.IsAccepted(drop.kind); }))
    return 0;

  const int onField = CountDropItemsOnField(drop.kind);
  const TaskType goal = DropItemToTaskType(drop.kind);
  // With a task count of 3 and three such items on the field, no more are dropped.
  if (level.tasks.Contains(goal) && onField >= _field.TaskController->GetTaskCount(goal)) {
    Log::Info(Format("Generator task limit detected: {0} - count: {1}", NameOf(goal), onField));
    return 0;
  }
  const int limit = _info.max.Get(drop.kind);
  // This has to come before the countdown test: with a limit of 0 an empty field would count as
  // full and still get one item every so many moves.
  if (limit == 0) return 0;
  if (onField >= limit && onField == drop.onFieldAtLastStep) return StepCountdown(drop) ? 1 : 0;

  drop.movesCounter = 0;
  const auto waiting = static_cast<int>(std::ranges::count(_waitingDropItemsList, drop.kind));
  // With 2 per move, 1 already generated, a limit of 5, 3 on the field and 1 waiting, this is
  // min(1, 1) = 1. It turns negative when the field holds more than the limit; the caller clamps
  // that to 0.
  return std::min(drop.perMove - drop.generatedThisTurn, limit - onField - waiting);
}

// While the field sits at its limit and the player removes none, one more is dropped every so many moves.
bool FieldRefill::StepCountdown(Drop& drop) {
  const int steps = _info.steep.Get(drop.kind);
  // Counts at most once per move, however often the refill asks within it.
  if (drop.movesCountedThisTurn || steps < 1) return false;
  // With 3 steps the counter goes 3 to 2, then 1, then 0 on the third move, which grants the item;
  // the next move starts again from 3.
  if (drop.movesCounter <= 0) drop.movesCounter = steps;
  drop.movesCountedThisTurn = true;
  return --drop.movesCounter <= 0;
}

void FieldRefill::GenerateItems(ItemsMoveController& moveController) {
  Board& board = _field.GetBoard();
  std::vector<ItemCoords> emptyCells;
  // Holds the lowest empty row of each column, which relies on the cells being walked from top to
  // bottom. If rows 0 to 2 are empty it is 2, and the new items start three cells higher, at rows
  // -3 to -1.
  std::array<int, FIELD_SIZE> deepest{};
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    if (board.Main(cell)) continue;
    emptyCells.push_back(cell);
    deepest[cell.I] = cell.J;
  }
  const auto drops = AssignWaitingDrops(emptyCells);
  for (const ItemCoords cell : emptyCells) {
    MovingItem& item = drops[cell] ? GenerateDropItem(*drops[cell], cell) : GenerateTile(cell);
    // All new items of a column fall equally far; the lowest starts one cell above the field.
    item.GetNode().position = BaseItem::GetLocalPosition(cell + Direction::UP * (deepest[cell.I] + 1));
    // The board already has the item in its target cell while its picture is still above the
    // field; the move controller gets the fall.
    board.Put(item, cell);
    moveController.AddItemToMove({&item, cell});
  }
}

CellGrid<std::optional<DropItemType>> FieldRefill::AssignWaitingDrops(const std::vector<ItemCoords>& cells) {
  CellGrid<std::optional<DropItemType>> assigned;
  // Taking the whole list out first lets kinds that find no cell be pushed back during the loop,
  // in their old order.
  for (const DropItemType kind : std::exchange(_waitingDropItemsList, {})) {
    std::vector<ItemCoords> candidates;
    std::ranges::copy_if(cells, std::back_inserter(candidates), [&](ItemCoords cell) {
      return !assigned[cell] && _columnGenerators[cell.I].IsAccepted(kind);
    });
    if (candidates.empty()) {
      _waitingDropItemsList.push_back(kind);
    } else {
      // A random cell among all that qualify, so drops do not pile up in the first columns.
      assigned[PickRandom(candidates)] = kind;
    }
  }
  return assigned;
}

Tile& FieldRefill::GenerateTile(ItemCoords targetCoords) {
  const ItemType color = Tile::ColorToTileType(GetWeightedRandomColor(targetCoords.I));
  return _field.FieldGenerator->CreateTile(targetCoords, color);
}

MovingItem& FieldRefill::GenerateDropItem(DropItemType dropItem, ItemCoords targetCoords) {
  const DropRule& rule = RuleOf(dropItem);
  if (rule.entry == ItemDataType::Package) {
    // A chip with a worm is an ordinary chip in a colour of its column, with the worm level added.
    Tile& tile = GenerateTile(targetCoords);
    tile.SetUpperLayerState(rule.wormLevel);
    return tile;
  }
  if (rule.entry == ItemDataType::Explosive) {
    Tile& tile = _field.FieldGenerator->CreateTile(targetCoords, rule.type);
    // The constructor kept only explosives with a positive entry in bombs, and this lookup relies
    // on that.
    tile.SetExplosiveState(_info.bombs.At(dropItem));
    return tile;
  }
  const ItemData cell{{rule.entry, ValueDictionary::From(BottomItemValue{rule.bottomItem})}};
  BaseItem* item = _field.FieldGenerator->BuildItem(rule.entry, cell, targetCoords);
  // If the item cannot be built, a chip takes its place, so the cell never stays empty. Whatever
  // is built here must be a MovingItem, since the result of AsMoving is dereferenced.
  return item ? *item->AsMoving() : GenerateTile(targetCoords);
}

}  // namespace bw
