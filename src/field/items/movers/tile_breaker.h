#pragma once

#include "field/items/movers/chip_eater.h"

namespace bw {

// The boar. It is on none of the board's layers, and leaves a broken cell wherever it lands.
class TileBreaker final : public ChipEater {
 private:
  void OnLanded() override;
};

}  // namespace bw
