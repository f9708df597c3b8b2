#pragma once

#include "base/enum_names.h"

namespace bw {

// The kind of an item on the field. A colour tile's kind is its colour.
enum class ItemType {
  Hole = 0,
  TileRed = 1,
  TileGreen = 2,
  TileBlue = 3,
  TileYellow = 4,
  TilePurple = 5,
  TileOrange = 6,
  TileWhite = 7,
  RandomTile = 9,
  BottomItem = 10,  // The jar.
  BackItem = 11,
  UpperBlock = 13,
  SuperLongTile = 14,  // A supertile that has lost its colour.
  Locust = 18,
  Nest = 19,
  TileBreaker = 20,
  Breaked = 21,
  Net = 22,
  Spider = 23,
  Mole = 24,
  Cannon = 25,
  Rock = 26,
  WormFly = 26,  // Shares its value with Rock; it never lies in a grid.
  Manure = 27,
  Bailer = 28,
  Glove = 29,
  Hose = 30,
  Cabbage = 31,
  CabbageButterfly = 32,
  Cocoon = 33,
  SnailLair = 34,
  Crow = 35,
  Sheep = 36,
  Bee = 37,
  Hive = 38,
  Acorn = 39,
  Acorn2 = 40,
  RabbitLair = 41,
  Beds = 42,
  Crop = 43,
  Bush = 44,
  Creek = 45,
  Twister = 46,
};

EnumTable<ItemType> EnumEntries(ItemType);

}  // namespace bw
