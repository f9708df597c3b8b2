#pragma once

#include <optional>
#include <vector>

#include "base/ref.h"
#include "field/item_coords.h"
#include "field/matching/combo_info_container.h"
#include "level_data/figure_type.h"
#include "level_data/item_type.h"

namespace bw {

class Board;

// Reads the board and says what is to be destroyed: matches sorted into figures, what swapped supertiles
// take, and what is ready to be collected.
class MatchFinder {
 public:
  explicit MatchFinder(const Board& board) : _board(board) {}

  // A figure that holds one of the two items swapped last leaves its supertile there.
  void RememberSwap(BaseItem& first, BaseItem& second);

  ComboInfoContainer CalculateField() const;
  // What the swap of these two, which have changed places already, destroys.
  ComboInfoContainer CalculateSwap(BaseItem& first, BaseItem& second) const;
  // The supertiles that a won level still sets off.
  ComboInfoContainer GetSuperItems() const;

  void AddBottomItems(ComboInfoContainer& containerToAdd) const;
  void AddSubstrateBackItems(ComboInfoContainer& containerToAdd) const;

  // None when no tile is free to move.
  std::optional<ItemType> GetRandomColorFromFreeTiles() const;
  // Appends every item of such a colour and answers how many.
  int GetRandomColorItems(std::vector<BaseItem*>& listToAdd) const;

 private:
  using Run = std::vector<BaseItem*>;

  std::vector<Run> FindRuns(const CellGrid<ItemType>& colors, ItemCoords step) const;
  ComboInfoContainer CalcualteFigureType(const std::vector<Run>& combosH, std::vector<Run> combosV) const;
  void AddCrossing(const Run& row, const std::vector<Run>& columns, BaseItem* shared,
                   ComboInfoContainer& container) const;
  void AddToHolder(const Run& list, ComboInfoContainer& container, FigureType type) const;
  BaseItem* ChooseCenter(const Run& list) const;

  ComboInfoContainer GetSameColorsItems(BaseItem& item, BaseItem& superItem) const;
  ComboInfoContainer GetAllDamagableItems(BaseItem& firstItem, BaseItem& secondItem) const;
  CombinationInfo GetSameColorsItemsRandom(BaseItem& superItem) const;
  std::vector<BaseItem*> MatchableItemsOf(ItemType color) const;

  const Board& _board;
  Ref<BaseItem> _firstSwapItem;
  Ref<BaseItem> _secondSwapItem;
};

}  // namespace bw
