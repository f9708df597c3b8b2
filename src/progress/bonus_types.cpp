/*
 * Pairs each of the three boosters with its name in one constant table.
 */
#include "progress/bonus_types.h"

namespace bw {

EnumTable<BonusTypes> EnumEntries(BonusTypes) {
  using enum BonusTypes;
  static constexpr EnumEntry<BonusTypes> NAMES[] = {
      {SingleTile, "SingleTile"}, {LineVertical, "LineVertical"}, {Mixer, "Mixer"}};
  return NAMES;
}

}  // namespace bw
