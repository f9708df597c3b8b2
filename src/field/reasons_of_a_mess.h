#pragma once

#include "base/enum_names.h"

namespace bw {

// Why the field is moving. When it comes to rest, the reason chooses the next stage of the move.
enum class ReasonsOfAMess {
  None = 0,
  SnailsDestruction = 1,
  SnailsMove = 2,
  SnailsLair = 3,
  Locust = 4,
  LocustNest = 5,
  Bees = 6,
  Hive = 7,
  CabbageButterfly = 8,
  TileBreakerFinished = 9,
  SecondStageMecs = 10,
  Sheep = 11,
  Crow = 12,
  Plough = 13,
  Hoop = 14,
  Huricane = 15,
  MixField = 16,
  RabbitsDestruction = 17,
  RabbitsMove = 18,
  RabbitsLair = 19,
  Creek = 20,
  TwisterFinished = 21,
};

EnumTable<ReasonsOfAMess> EnumEntries(ReasonsOfAMess);

}  // namespace bw
