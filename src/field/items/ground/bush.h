#pragma once

#include "field/items/ground/graded_item.h"

namespace bw {

// Stands in a chip's place. Only lines and boosters cut it back, and a line ends at it.
class Bush final : public GradedItem {
 public:
  void Damage(TilesDestroyer& destroyer) override;
  void OnHitPlayed() override { ShowHit(); }
};

}  // namespace bw
