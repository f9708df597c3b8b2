#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class WormFly;

// Every cannon fires a worm at a chip of its own. The worm goal is then set to the worms on the field,
// whether or not the level has cannons.
class CannonStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  Routine CannonLogic();

 private:
  std::vector<Ref<WormFly>> Fire() const;
  void RecalcWormsTask() const;

  bool _hasCannons = false;
  // One worm more than there are cannons, made when the level starts.
  std::vector<Ref<WormFly>> _wormsFlyPool;
};

}  // namespace bw
