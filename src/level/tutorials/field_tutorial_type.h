#pragma once

#include "base/enum_names.h"

namespace bw {

// What a tutorial teaches. TileBreaker is the boar, TileBreaker2 the twister and Stone the boulder.
enum class FieldTutorialType {
  None = 0,
  ThreeInLine = 1,
  FourInLine = 2,
  BreakStoneBlock = 3,
  Cross = 4,
  FiveInLine = 5,
  BonusSingle = 6,
  BonusLine = 7,
  Down = 8,
  Mixer = 9,
  Back = 10,
  Block = 11,
  UpperLock = 12,
  Back2 = 13,
  Spread = 14,
  Explosive = 15,
  Locust = 16,
  TileBreaker = 17,
  Spider = 18,
  Spider2 = 19,
  Mole = 20,
  Root = 21,
  Gun = 22,
  Rock = 23,
  CabbageButterfly = 24,
  Snail = 25,
  Crow = 26,
  Sheep = 27,
  Bee = 28,
  Acorn = 29,
  Crop = 30,
  Rabbits = 31,
  Bush = 32,
  Creek = 33,  // With a Latin C: a Cyrillic look-alike in a name would trip whoever types it.
  TileBreaker2 = 34,
  CabbageButterfly2 = 35,
  Stone = 36,
  Crop2 = 37,
};

EnumTable<FieldTutorialType> EnumEntries(FieldTutorialType);

}  // namespace bw
