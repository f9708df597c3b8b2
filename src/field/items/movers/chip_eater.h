#pragma once

#include "field/items/movers/leaping_item.h"

namespace bw {

// What breakers and twisters share: they land on a chip, which then leaves with no points and for no goal.
class ChipEater : public LeapingItem {
 public:
  // A free chip or supertile with nothing on it, that is on no lair or creek and beside no sheep.
  static bool CanJump(const Tile& tile);

 protected:
  // Empties the cell that the creature stands on. False when that holds no chip.
  bool EatChip();
};

}  // namespace bw
