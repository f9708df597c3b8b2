#pragma once

#include <vector>

#include "field/items/movers/chip_eater.h"
#include "level_data/item_values.h"

namespace bw {

// Swallows a chip after every move and takes its cell. The level may give it a taste for certain colours and
// supertiles.
class Twister final : public ChipEater {
 public:
  // It also spares the chips over beds and crops.
  static bool CanJump(const Tile& tile);

  void SetData(const TwisterValue& data) { _data = data; }
  // Null when none of the chips, of which there must be some, is to its taste.
  Tile* GetRandomTile(const std::vector<Tile*>& availableItems) const;

 private:
  void OnLanded() override;
  Tile* GetWeightedRandomTile(const std::vector<Tile*>& availableItems) const;

  TwisterValue _data;
};

}  // namespace bw
