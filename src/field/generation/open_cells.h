#pragma once

#include <vector>

#include "field/item_coords.h"
#include "level_data/item_type.h"

namespace bw {

class FieldRefill;
struct SeasonLevel;

// Chooses the colours of the cells that a level leaves open, so that the field starts without a match among
// them and, if a few tries can find one, with a move.
class OpenCells {
 public:
  OpenCells(const SeasonLevel& level, const FieldRefill& refill);

  void RandomizeField();
  bool IsOpen(ItemCoords cell) const { return _isOpen[cell]; }
  ItemType KindAt(ItemCoords cell) const { return _kinds[cell]; }

 private:
  void Fill();
  ItemType GetRanomizedTileWithoutWeight(ItemCoords cell) const;
  bool CheckThereIsAMove() const;
  bool ThereIsAMove(ItemCoords cell) const;
  bool TileIsSimpleAndFree(ItemCoords cell) const;
  bool TileIsMovable(ItemCoords cell) const;

  const SeasonLevel& _level;
  const FieldRefill& _refill;
  std::vector<ItemType> _colors;
  CellGrid<ItemType> _kinds;
  CellGrid<bool> _isOpen;
};

}  // namespace bw
