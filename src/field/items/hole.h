#pragma once

#include "field/items/base_item.h"

namespace bw {

// Fills a cell that is no part of the level. Items fall past it.
class Hole final : public BaseItem {};

}  // namespace bw
