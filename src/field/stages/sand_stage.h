#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Tile;

// After a move that has cleared no sand, it grows onto one more tile.
class SandStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  Routine CreateSpread();

 private:
  // A tile is listed once for each sandy cell beside it.
  std::vector<Tile*> FindCandidates() const;
  Tile* Choose(std::vector<Tile*> candidates) const;
  void KeepNearestToDrops(std::vector<Tile*>& candidates) const;
};

}  // namespace bw
