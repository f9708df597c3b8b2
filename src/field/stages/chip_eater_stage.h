#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class TileBreaker;
class Twister;

// Each breaker, and then each twister, jumps onto a chip of its own.
class ChipEaterStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  Routine TileBreakerLogic();
  Routine TwisterLogic();
  // They stand on none of the board's layers.
  const std::vector<Ref<TileBreaker>>& Breakers() const { return _destroyers; }

 private:
  void AddTileBreaker(ItemCoords coords);
  void UpdateBreakedStep() const;
  void Jump(MovingItem& eater, ItemCoords cell) const;

  std::vector<Ref<TileBreaker>> _destroyers;
  std::vector<Ref<Twister>> _twisters;
};

}  // namespace bw
