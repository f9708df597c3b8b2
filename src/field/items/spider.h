#pragma once

#include "field/items/moving_item.h"

namespace bw {

// Keeps its cell for the whole level, out of the reach of every hit, and spins nets from there.
class Spider final : public MovingItem {
 public:
  void PlayWeaverAnim();
};

}  // namespace bw
