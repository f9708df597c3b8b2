#pragma once

#include "field/stages/rider_stage.h"

namespace bw {

class Bee;
class Hive;
class Tile;

// Bees fly to the chips that the level makes them like, and hives let out more of them.
class BeeStage final : public RiderStage {
 public:
  explicit BeeStage(FieldController& field);

  void Init() override;
  // Null when the cell has one already.
  Bee* AddBee(ItemCoords coords, int level);
  // Leaves out a bee that the level has stranded on something that carries none.
  int BeesOnField() const;

  Routine BeeLogic();
  // Also starts the count of destroyed chips afresh, for the lairs as well.
  Routine HiveLogic();

 private:
  Routine BeeFlightControl(std::vector<Bee*> bees);
  bool CanLandOn(const Tile& tile) const;
  // Null when none of them is to a bee's taste.
  Tile* ChooseLanding(const std::vector<Tile*>& landings) const;

  std::vector<Ref<Hive>> _hives;
};

}  // namespace bw
