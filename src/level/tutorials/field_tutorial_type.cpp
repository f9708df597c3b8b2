/*
 * Pairs each tutorial type with its name as text, in one static table in the order of the
 * enumeration. The names serve as more than labels: the tutorials' controller looks a tutorial up
 * in its settings by the name of its type, and writes the same name to the log when the tutorial
 * can't be read.
 */
#include "level/tutorials/field_tutorial_type.h"

namespace bw {

// The argument has no name because its value is not used. Its type alone selects this overload
// among the EnumEntries of other enumerations, so any value may be passed.
EnumTable<FieldTutorialType> EnumEntries(FieldTutorialType) {
  using enum FieldTutorialType;
  // Static, so the entries outlive the call and the returned table can refer to them. A new type
  // needs an entry here as well as its enumerator. Changing a string here also changes the key
  // under which that tutorial's settings are sought, so the data has to change with it.
  static constexpr EnumEntry<FieldTutorialType> NAMES[] = {{None, "None"},
                                                           {ThreeInLine, "ThreeInLine"},
                                                           {FourInLine, "FourInLine"},
                                                           {BreakStoneBlock, "BreakStoneBlock"},
                                                           {Cross, "Cross"},
                                                           {FiveInLine, "FiveInLine"},
                                                           {BonusSingle, "BonusSingle"},
                                                           {BonusLine, "BonusLine"},
                                                           {Down, "Down"},
                                                           {Mixer, "Mixer"},
                                                           {Back, "Back"},
                                                           {Block, "Block"},
                                                           {UpperLock, "UpperLock"},
                                                           {Back2, "Back2"},
                                                           {Spread, "Spread"},
                                                           {Explosive, "Explosive"},
                                                           {Locust, "Locust"},
                                                           {TileBreaker, "TileBreaker"},
                                                           {Spider, "Spider"},
                                                           {Spider2, "Spider2"},
                                                           {Mole, "Mole"},
                                                           {Root, "Root"},
                                                           {Gun, "Gun"},
                                                           {Rock, "Rock"},
                                                           {CabbageButterfly, "CabbageButterfly"},
                                                           {Snail, "Snail"},
                                                           {Crow, "Crow"},
                                                           {Sheep, "Sheep"},
                                                           {Bee, "Bee"},
                                                           {Acorn, "Acorn"},
                                                           {Crop, "Crop"},
                                                           {Rabbits, "Rabbits"},
                                                           {Bush, "Bush"},
                                                           {Creek, "Creek"},
                                                           {TileBreaker2, "TileBreaker2"},
                                                           {CabbageButterfly2, "CabbageButterfly2"},
                                                           {Stone, "Stone"},
                                                           {Crop2, "Crop2"}};
  // The array converts to the table type here, with its length taken from the initializer, so
  // there is no separate count to keep in step.
  return NAMES;
}

}  // namespace bw
