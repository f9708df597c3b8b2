#pragma once

#include "base/enum_names.h"

namespace bw {

// The three boosters.
enum class BonusTypes {
  SingleTile = 0,    // The pitchfork.
  LineVertical = 1,  // The plow.
  Mixer = 2,         // The tornado.
};

EnumTable<BonusTypes> EnumEntries(BonusTypes);

}  // namespace bw
