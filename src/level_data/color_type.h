#pragma once

#include "base/enum_names.h"

namespace bw {

// The colour of a chip in level data. The order differs from that of the tiles in ItemType.
enum class ColorType {
  Red = 0,
  Green = 1,
  Blue = 2,
  Orange = 3,
  Purple = 4,
  White = 5,
  Yellow = 6,
};

EnumTable<ColorType> EnumEntries(ColorType);

}  // namespace bw
