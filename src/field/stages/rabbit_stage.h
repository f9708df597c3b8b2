#pragma once

#include "field/stages/climber_stage.h"

namespace bw {

class RabbitLair;

// Rabbits climb, and one that is found at the top runs away uncounted.
class RabbitStage final : public ClimberStage {
 public:
  using ClimberStage::ClimberStage;

  void Init() override;

  Routine DestroyRabbitsOnTop();
  Routine MoveRabbits();
  Routine RabbitLairLogic();

 private:
  bool IsClimber(const Tile& tile) const override;
  bool TradesWithCargo() const override { return false; }
  bool KeepsFromTop(BaseItem& item) const override;

  void ShowEscape(const Tile& rabbit) const;
  int RoomForRabbits() const;

  std::vector<Ref<RabbitLair>> _lairs;
};

}  // namespace bw
