#pragma once

#include "field/stages/climber_stage.h"

namespace bw {

class SnailLair;

// Snails climb, and one that is found at the top loses the level unless the player pays it off.
class SnailStage final : public ClimberStage {
 public:
  using ClimberStage::ClimberStage;

  void Init() override;

  Routine InformBribeSnail();
  Routine MoveSnails();
  Routine SnailLairLogic();

 private:
  bool IsClimber(const Tile& tile) const override;
  bool TradesWithCargo() const override { return true; }
  bool KeepsFromTop(BaseItem& item) const override;
  bool SoundsEachRow() const override { return true; }

  std::vector<Ref<SnailLair>> _lairs;
};

}  // namespace bw
