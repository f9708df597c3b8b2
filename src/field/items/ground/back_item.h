#pragma once

#include "field/items/ground/graded_item.h"

namespace bw {

// A stone slab under a chip, worn down by the hits on whatever lies on it.
class BackItem final : public GradedItem {
 public:
  void Damage(TilesDestroyer& destroyer) override;
};

}  // namespace bw
