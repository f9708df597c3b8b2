#pragma once

#include "base/enum_names.h"

namespace bw {

// The kind of an entry of a level's cell: an item, or a state laid over one. The numbers are stored in season
// files.
enum class ItemDataType {
  SnailLair = 0,
  RabbitLair = 1,
  Sheep = 2,
  Hive = 3,
  Acorn = 4,
  Acorn2 = 5,
  Rock = 6,
  Canon = 7,
  Crow = 8,
  Mole = 9,
  Spider = 10,
  TileBreaker = 11,
  Nest = 12,
  Tile = 13,
  BottomItem = 14,
  Hole = 15,      // No cell here.
  BackItem = 16,  // A stone under the cell.
  Cabbage = 17,
  Locust = 18,
  CabbageButterfly = 19,
  Bee = 20,
  Beds = 21,
  Crop = 22,  // Only in the crop's root cell.
  Bush = 23,
  Creek = 24,
  UpperBlock = 1000,  // A crate.
  UpperLock = 1001,
  Spread = 1002,  // Spreading sand.
  Net = 1003,
  Coocon = 1004,
  Package = 1005,  // A worm.
  Supertile = 1006,
  Root = 1007,       // A stump.
  Explosive = 1008,  // A bomb.
  Snail = 1009,
  Rabbit = 1010,
  SpreadDrop = 1011,  // Sand that drops in.
  MoleDrop = 1012,    // A mole that drops in.
  Twister = 1013,
};

EnumTable<ItemDataType> EnumEntries(ItemDataType);

}  // namespace bw
