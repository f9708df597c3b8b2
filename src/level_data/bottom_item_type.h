#pragma once

#include "base/enum_names.h"

namespace bw {

// The kind of an item that is collected by bringing it to the bottom row.
enum class BottomItemType {
  Bottle = 0,
  Manure = 1,
  Glove = 2,
  Hose = 3,
  Bailer = 4,
};

EnumTable<BottomItemType> EnumEntries(BottomItemType);

}  // namespace bw
