#pragma once

#include <vector>

#include "field/stages/field_stage.h"

namespace bw {

class CoveredItem;
class Tile;

// What snails and rabbits have in common: each is a state of a tile, and climbs its column one trade of
// places a move unless a cover holds it.
class ClimberStage : public FieldStage {
 public:
  using FieldStage::FieldStage;

  // Whether the item bars the way up. A rabbit runs away by a stricter rule: only from under holes.
  static bool NoWayForRabbit(BaseItem& item);
  static bool NoWayForSnail(BaseItem& item);

 protected:
  virtual bool IsClimber(const Tile& tile) const = 0;
  // Whether a climber trades places with acorns and bottom items too.
  virtual bool TradesWithCargo() const = 0;
  // Whether a climber below this item has not reached the top.
  virtual bool KeepsFromTop(BaseItem& item) const = 0;
  // Snails trade places a row at a time, each row with its own swap sound; rabbits jump together.
  virtual bool SoundsEachRow() const { return false; }

  int CountClimbers() const;
  std::vector<Tile*> FindClimbersOnTop() const;
  // Makes the trades on the board and plans their moves. Answers the climbers that have moved.
  std::vector<Tile*> Climb(float delay);

 private:
  std::vector<Tile*> FindFreeClimbers() const;
  CoveredItem* FindTarget(const Tile& climber) const;
};

}  // namespace bw
