/*
 * Pairs each achievement with its name as text, in one constant table that can serve lookups in
 * either direction.
 */
#include "progress/achievement.h"

namespace bw {

// The parameter has no name because its value is not read: the type alone picks this overload, and
// the whole table comes back whichever achievement is passed.
EnumTable<Achievement> EnumEntries(Achievement) {
  using enum Achievement;
  // Each enumerator has one row, in the header's order. Nothing here notices a missing row, so an
  // achievement added to the enum needs its row as well. The array is static, so it outlives the
  // call and the returned table may refer to it.
  static constexpr EnumEntry<Achievement> NAMES[] = {{Season1, "Season1"},
                                                     {Season3, "Season3"},
                                                     {Season20, "Season20"},
                                                     {WinStreak5, "WinStreak5"},
                                                     {WinStreak15, "WinStreak15"},
                                                     {WinStreak25, "WinStreak25"},
                                                     {Balance2000, "Balance2000"},
                                                     {Balance10000, "Balance10000"},
                                                     {Balance25000, "Balance25000"},
                                                     {Friends1, "Friends1"},
                                                     {Friends10, "Friends10"},
                                                     {Friends25, "Friends25"},
                                                     {Days7, "Days7"},
                                                     {Days30, "Days30"},
                                                     {Invite, "Invite"},
                                                     {Sharing, "Sharing"},
                                                     {Video1, "Video1"},
                                                     {Video2, "Video2"},
                                                     {CoinsSpent1, "CoinsSpent1"},
                                                     {CoinsSpent2, "CoinsSpent2"},
                                                     {CoinsSpent3, "CoinsSpent3"}};
  return NAMES;
}

}  // namespace bw
