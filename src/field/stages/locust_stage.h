#pragma once

#include "field/stages/rider_stage.h"

namespace bw {

class Nest;

// Locusts hop, and nests breed more of them.
class LocustStage final : public RiderStage {
 public:
  explicit LocustStage(FieldController& field);

  void Init() override;

  Routine LocustLogic();
  Routine NestLogic();

 private:
  bool CheckFreeOfCocoonSurround(ItemCoords place) const;

  std::vector<Ref<Nest>> _nests;
};

}  // namespace bw
