#pragma once

#include <vector>

#include "field/item_coords.h"

namespace bw {

class BaseItem;
class Board;
class MatchFinder;

// Works out everything that one destruction hits: the items given to it, the lines of the supertiles among
// them, their neighbours, and what lies below them.
class DamageList {
 public:
  DamageList(const Board& board, const MatchFinder& matches) : _board(board), _matches(matches) {}

  void AddToDamageList(BaseItem& item, bool asCenter, bool getNear);

  // The line through a cell, outwards from it. With limiters, rocks, bare stone acorns and bushes end it.
  void GetVerticalAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd, bool limiters,
                         bool plow) const;
  void GetHorizontalAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd, bool limiters) const;
  void GetDiagonalsAndRun(ItemCoords center, std::vector<BaseItem*>& listToAdd) const;
  static bool IsCanTakeInLine(BaseItem& item);

  // An item is hit plainly once at most, but as a neighbour once for each item beside it.
  std::vector<BaseItem*> plain;
  std::vector<BaseItem*> centers;
  std::vector<BaseItem*> nearItems;

 private:
  struct Ray {
    ItemCoords start;
    ItemCoords step;
    bool limiters = false;
    bool plow = false;
  };

  bool IsListed(const BaseItem& item) const;
  void FireSuperTile(BaseItem& item);
  void AddLine(const std::vector<BaseItem*>& line);
  void AddBackField(ItemCoords cell);
  void AddSubstrateField(ItemCoords cell);
  void GetLittleCross(ItemCoords center);
  void Follow(const Ray& ray, std::vector<BaseItem*>& listToAdd) const;

  const Board& _board;
  const MatchFinder& _matches;
};

}  // namespace bw
