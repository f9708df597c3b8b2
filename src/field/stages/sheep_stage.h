#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Sheep;

// Sheep count the move, and those that reach 0 turn their neighbours, each on the board as the one before has
// left it.
class SheepStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  void BeforeFall() override;
  Routine SheepLogic();

 private:
  void SheepTileMix(const Sheep& sheep);

  std::vector<Ref<Sheep>> _activeSheeps;
  int _fallsSinceTurn = 0;
  bool _hasSheep = false;
};

}  // namespace bw
