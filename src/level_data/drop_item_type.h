#pragma once

#include "base/enum_names.h"

namespace bw {

// What the refill can drop besides plain chips. The bugs are chips that carry a bomb.
enum class DropItemType {
  Acorn = 0,
  Acorn2 = 1,
  BottomItem = 2,  // The jar.
  Glove = 3,
  Hose = 4,
  Manure = 5,
  Bailer = 6,
  UpperItem1 = 7,  // A worm of grade 1.
  UpperItem2 = 8,  // A worm of grade 2.
  BugBlue = 9,
  BugGreen = 10,
  BugOrange = 11,
  BugPurple = 12,
  BugRed = 13,
  BugWhite = 14,
  BugYellow = 15,
};

EnumTable<DropItemType> EnumEntries(DropItemType);

}  // namespace bw
