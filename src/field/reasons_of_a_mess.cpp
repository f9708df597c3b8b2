/*
 * Supplies the table that pairs each reason for a moving field with its name as text.
 */
#include "field/reasons_of_a_mess.h"

namespace bw {

// The parameter has no name because its value is not read: its type alone selects this overload
// among those for other enums.
EnumTable<ReasonsOfAMess> EnumEntries(ReasonsOfAMess) {
  using enum ReasonsOfAMess;
  // The table is static, so it outlives the call that returns it. Its rows follow the order of the
  // enum, from None to TwisterFinished. A new reason needs a row here as well, since the compiler
  // does not report a missing one. The names are separate string literals: renaming an enumerator
  // leaves its text as it was until that is changed too.
  static constexpr EnumEntry<ReasonsOfAMess> ENTRIES[] = {{None, "None"},
                                                          {SnailsDestruction, "SnailsDestruction"},
                                                          {SnailsMove, "SnailsMove"},
                                                          {SnailsLair, "SnailsLair"},
                                                          {Locust, "Locust"},
                                                          {LocustNest, "LocustNest"},
                                                          {Bees, "Bees"},
                                                          {Hive, "Hive"},
                                                          {CabbageButterfly, "CabbageButterfly"},
                                                          {TileBreakerFinished, "TileBreakerFinished"},
                                                          {SecondStageMecs, "SecondStageMecs"},
                                                          {Sheep, "Sheep"},
                                                          {Crow, "Crow"},
                                                          {Plough, "Plough"},
                                                          {Hoop, "Hoop"},
                                                          {Huricane, "Huricane"},
                                                          {MixField, "MixField"},
                                                          {RabbitsDestruction, "RabbitsDestruction"},
                                                          {RabbitsMove, "RabbitsMove"},
                                                          {RabbitsLair, "RabbitsLair"},
                                                          {Creek, "Creek"},
                                                          {TwisterFinished, "TwisterFinished"}};
  return ENTRIES;
}

}  // namespace bw
