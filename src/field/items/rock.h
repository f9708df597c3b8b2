#pragma once

#include "field/items/moving_item.h"

namespace bw {

// Never falls, shrugs off every hit and stops a supertile's line.
class Rock final : public MovingItem {};

}  // namespace bw
