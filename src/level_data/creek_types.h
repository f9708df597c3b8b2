#pragma once

#include "base/enum_names.h"

namespace bw {

// The piece that a creek cell is drawn with: straight, or a corner.
enum class CreekTile {
  Horizontal = 0,
  Vertical = 1,
  UpLeft = 2,
  UpRight = 3,
  DownLeft = 4,
  DownRight = 5,
};

EnumTable<CreekTile> EnumEntries(CreekTile);

// Where a creek cell carries its item.
enum class CreekDirection {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
};

EnumTable<CreekDirection> EnumEntries(CreekDirection);

// Whether items enter or leave a portal in a creek cell.
enum class CreekPortalType {
  None = 0,
  In = 1,
  Out = 2,
};

EnumTable<CreekPortalType> EnumEntries(CreekPortalType);

}  // namespace bw
