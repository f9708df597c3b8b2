#pragma once

#include "field/stages/field_stage.h"

namespace bw {

// Explosives count down, and one that runs out loses the level unless the player pays for more time.
class ExplosiveStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  Routine InformExplosive();

 private:
  // Answers the cells of those that have run out.
  std::vector<ItemCoords> CountDown() const;
  void AddTimeToExplosions() const;
  void Explode(ItemCoords cell) const;
};

}  // namespace bw
