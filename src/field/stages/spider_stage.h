#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class CoveredItem;

// After a move that has torn no tile's net, each spider nets one more item at the edge of its web.
class SpiderStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  Routine SpiderLogic();

 private:
  void NetCandidatesAdd(ItemCoords center, std::vector<CoveredItem*>& candidates,
                        CellGrid<bool>& walked) const;
};

}  // namespace bw
