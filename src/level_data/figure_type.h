#pragma once

#include "base/enum_names.h"

namespace bw {

// The shape of a match, and the kind of supertile that it leaves behind.
enum class FigureType {
  Simple = 0,  // A plain match; on a tile: no supertile.
  LongHorizontal = 1,
  LongVertical = 2,
  Cross = 3,
  SuperLong = 4,
};

EnumTable<FigureType> EnumEntries(FigureType);

}  // namespace bw
