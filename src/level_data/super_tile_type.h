#pragma once

#include "base/enum_names.h"

namespace bw {

// The kind of a supertile in level data.
enum class SuperTileType {
  Horizontal = 0,
  Vertical = 1,
  Cross = 2,
  Super = 3,
};

EnumTable<SuperTileType> EnumEntries(SuperTileType);

}  // namespace bw
