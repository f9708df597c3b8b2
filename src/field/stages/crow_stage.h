#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Crow;

// Stunned crows that were not hit during the move recover.
class CrowStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  Routine CrowLogic();

 private:
  std::vector<Ref<Crow>> _crows;
};

}  // namespace bw
