#pragma once

#include "base/enum_names.h"

namespace bw {

// The kind of a level goal. The tile, snail and rabbit colours run in the order of the tiles in ItemType.
enum class TaskType {
  None = 0,
  AnyColor = 1,
  TileRed = 2,
  TileGreen = 3,
  TileBlue = 4,
  TileYellow = 5,
  TilePurple = 6,
  TileOrange = 7,
  TileWhite = 8,
  UpperItem1 = 9,  // A worm of grade 1.
  BackItem = 10,
  BottomItem = 11,  // The jar.
  Mole = 12,
  Root = 13,
  Manure = 14,
  Bailer = 15,
  Glove = 16,
  Hose = 17,
  UpperItem2 = 18,  // A worm of grade 2.
  CabbageButterfly = 19,
  Crow = 20,
  Bee = 21,
  Acorn = 22,
  Acorn2 = 23,
  Crop = 24,
  SnailAll = 25,
  SnailRed = 26,
  SnailGreen = 27,
  SnailBlue = 28,
  SnailYellow = 29,
  SnailPurple = 30,
  SnailOrange = 31,
  SnailWhite = 32,
  RabbitAll = 33,
  RabbitRed = 34,
  RabbitGreen = 35,
  RabbitBlue = 36,
  RabbitYellow = 37,
  RabbitPurple = 38,
  RabbitOrange = 39,
  RabbitWhite = 40,
};

EnumTable<TaskType> EnumEntries(TaskType);

}  // namespace bw
