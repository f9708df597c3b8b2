#pragma once

#include <vector>

#include "field/generation/column_generator.h"
#include "field/item_coords.h"
#include "field/weighted_random.h"
#include "level_data/generator_info.h"
#include "level_data/item_type.h"

namespace bw {

class FieldController;
class ItemsMoveController;
class MovingItem;
class Tile;

// Fills the cells that gravity has left empty: mostly with chips in the level's colours, now and then with a
// drop item such as an acorn, a jar or an explosive.
class FieldRefill {
 public:
  FieldRefill(FieldController& field, const GeneratorInfo& info);

  // A player's move begins, with a new allowance of drop items.
  void ReportStepStarted();
  // Notes how many drop items are on the field at the end of a step.
  void RefreshDropItemsCounters();
  // Decides which drop items are due.
  void CountDropItemsGenerating();
  // Puts an item in every empty cell and adds its fall from above the field to the batch.
  void GenerateItems(ItemsMoveController& moveController);

  // The level's default draw for a column that has none of its own, and for -1.
  ColorType GetWeightedRandomColor(int columnIndex) const;
  std::vector<ItemType> GetAvailableDefaultTileColors() const;
  int CountDropItemsOnField(DropItemType dropItem) const;
  static TaskType DropItemToTaskType(DropItemType dropItem);

 private:
  // The state of one kind that the level drops.
  struct Drop {
    DropItemType kind;
    int perMove = 0;
    int generatedThisTurn = 0;
    int onFieldAtLastStep = 0;
    int movesCounter = 0;
    bool movesCountedThisTurn = false;
  };

  int CountDue(Drop& drop);
  bool StepCountdown(Drop& drop);

  CellGrid<std::optional<DropItemType>> AssignWaitingDrops(const std::vector<ItemCoords>& cells);
  MovingItem& GenerateDropItem(DropItemType dropItem, ItemCoords targetCoords);
  Tile& GenerateTile(ItemCoords targetCoords);

  FieldController& _field;
  const GeneratorInfo& _info;
  WeightedRandom<ColorType> _weightedRandomColors;
  std::vector<ColumnGenerator> _columnGenerators;
  std::vector<Drop> _drops;
  std::vector<DropItemType> _waitingDropItemsList;
};

}  // namespace bw
