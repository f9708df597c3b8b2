#pragma once

#include "field/items/ground/graded_item.h"

namespace bw {

// A garden bed under a chip, worn down like a slab. A crop stays buried while any bed lies on it.
class BedsItem final : public GradedItem {
 public:
  void Damage(TilesDestroyer& destroyer) override;

 private:
  // Reports the hit; the grade is read now, so that the hits that came meanwhile are taken into account.
  void OnDamageComplete(TilesDestroyer& destroyer);
};

}  // namespace bw
