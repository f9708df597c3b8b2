#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Mole;
class Tile;

// After every move the moles dig down and, while their goal is open, come up in the place of other tiles.
class MoleStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;

  Routine MoleLogic();
  Routine RefreshMoles();

 private:
  Tile* Choose(const std::vector<Tile*>& candidates) const;

  std::vector<Mole*> _molesPool;
};

}  // namespace bw
