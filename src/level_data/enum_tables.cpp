/*
 * Lists the enumerators of each level-data enumeration beside their names as text, with one
 * EnumEntries overload for each enumeration. The argument's value is ignored; its type alone picks
 * the overload. Each table is a constant built at compile time, so the calls share no changing
 * state and may come in any order. Nothing here compares a table with its enumeration: an
 * enumerator added in a header compiles without a row, and has to be given one by hand. Names must
 * not be empty, since the season reader takes an empty NameOf as the sign of an unknown number.
 */
#include "level_data/bottom_item_type.h"
#include "level_data/color_type.h"
#include "level_data/creek_types.h"
#include "level_data/crop_type.h"
#include "level_data/drop_item_type.h"
#include "level_data/figure_type.h"
#include "level_data/item_data_type.h"
#include "level_data/item_type.h"
#include "level_data/super_tile_type.h"
#include "level_data/task_type.h"

namespace bw {

// The using declaration stays inside the function because the enumerations share many enumerators.
// Acorn, for instance, also belongs to TaskType, DropItemType and ItemDataType, and bringing them
// all into the namespace would make the bare name ambiguous.
EnumTable<ItemType> EnumEntries(ItemType) {
  using enum ItemType;
  // The array is static, so a table that merely refers to it stays valid after the return; an
  // ordinary local array would be gone by then. The other overloads rely on the same thing.
  static constexpr EnumEntry<ItemType> NAMES[] = {{Hole, "Hole"},
                                                  {TileRed, "TileRed"},
                                                  {TileGreen, "TileGreen"},
                                                  {TileBlue, "TileBlue"},
                                                  {TileYellow, "TileYellow"},
                                                  {TilePurple, "TilePurple"},
                                                  {TileOrange, "TileOrange"},
                                                  {TileWhite, "TileWhite"},
                                                  {RandomTile, "RandomTile"},
                                                  {BottomItem, "BottomItem"},
                                                  {BackItem, "BackItem"},
                                                  {UpperBlock, "UpperBlock"},
                                                  {SuperLongTile, "SuperLongTile"},
                                                  {Locust, "Locust"},
                                                  {Nest, "Nest"},
                                                  {TileBreaker, "TileBreaker"},
                                                  {Breaked, "Breaked"},
                                                  {Net, "Net"},
                                                  {Spider, "Spider"},
                                                  {Mole, "Mole"},
                                                  {Cannon, "Cannon"},
                                                  {Rock, "Rock"},
                                                  {WormFly, "WormFly"},
                                                  {Manure, "Manure"},
                                                  {Bailer, "Bailer"},
                                                  {Glove, "Glove"},
                                                  {Hose, "Hose"},
                                                  {Cabbage, "Cabbage"},
                                                  {CabbageButterfly, "CabbageButterfly"},
                                                  {Cocoon, "Cocoon"},
                                                  {SnailLair, "SnailLair"},
                                                  {Crow, "Crow"},
                                                  {Sheep, "Sheep"},
                                                  {Bee, "Bee"},
                                                  {Hive, "Hive"},
                                                  {Acorn, "Acorn"},
                                                  {Acorn2, "Acorn2"},
                                                  {RabbitLair, "RabbitLair"},
                                                  {Beds, "Beds"},
                                                  {Crop, "Crop"},
                                                  {Bush, "Bush"},
                                                  {Creek, "Creek"},
                                                  {Twister, "Twister"}};
  return NAMES;
}

// A new colour touches more than this table. It also needs a tile in ItemType, a tile, a snail and
// a rabbit goal in TaskType, a bug in DropItemType, and a place in the TILES array of
// item_data_type_helper.cpp, which is indexed by the colour's number.
EnumTable<ColorType> EnumEntries(ColorType) {
  using enum ColorType;
  // The rows stand in the same order as TILES, from Red to Yellow, which makes the two easy to
  // compare.
  static constexpr EnumEntry<ColorType> NAMES[] = {{Red, "Red"},       {Green, "Green"},   {Blue, "Blue"},
                                                   {Orange, "Orange"}, {Purple, "Purple"}, {White, "White"},
                                                   {Yellow, "Yellow"}};
  return NAMES;
}

// Simple needs its row although it means no supertile on a tile: it is a real value with number 0,
// not an unknown one.
EnumTable<FigureType> EnumEntries(FigureType) {
  using enum FigureType;
  static constexpr EnumEntry<FigureType> NAMES[] = {{Simple, "Simple"},
                                                    {LongHorizontal, "LongHorizontal"},
                                                    {LongVertical, "LongVertical"},
                                                    {Cross, "Cross"},
                                                    {SuperLong, "SuperLong"}};
  return NAMES;
}

// Goals have their own enumeration, and many names repeat those of ItemType. The equal text
// doesn't make the values interchangeable, so going from one type to the other takes an explicit
// mapping, not a cast.
EnumTable<TaskType> EnumEntries(TaskType) {
  using enum TaskType;
  // Tiles, snails and rabbits each have seven colour rows, in the order red, green, blue, yellow,
  // purple, orange, white. ColorType's table has orange fourth and yellow last, so a position in
  // one list is not a position in the other. AnyColor, SnailAll and RabbitAll are separate rows
  // and belong to no single colour.
  static constexpr EnumEntry<TaskType> NAMES[] = {{None, "None"},
                                                  {AnyColor, "AnyColor"},
                                                  {TileRed, "TileRed"},
                                                  {TileGreen, "TileGreen"},
                                                  {TileBlue, "TileBlue"},
                                                  {TileYellow, "TileYellow"},
                                                  {TilePurple, "TilePurple"},
                                                  {TileOrange, "TileOrange"},
                                                  {TileWhite, "TileWhite"},
                                                  {UpperItem1, "UpperItem1"},
                                                  {BackItem, "BackItem"},
                                                  {BottomItem, "BottomItem"},
                                                  {Mole, "Mole"},
                                                  {Root, "Root"},
                                                  {Manure, "Manure"},
                                                  {Bailer, "Bailer"},
                                                  {Glove, "Glove"},
                                                  {Hose, "Hose"},
                                                  {UpperItem2, "UpperItem2"},
                                                  {CabbageButterfly, "CabbageButterfly"},
                                                  {Crow, "Crow"},
                                                  {Bee, "Bee"},
                                                  {Acorn, "Acorn"},
                                                  {Acorn2, "Acorn2"},
                                                  {Crop, "Crop"},
                                                  {SnailAll, "SnailAll"},
                                                  {SnailRed, "SnailRed"},
                                                  {SnailGreen, "SnailGreen"},
                                                  {SnailBlue, "SnailBlue"},
                                                  {SnailYellow, "SnailYellow"},
                                                  {SnailPurple, "SnailPurple"},
                                                  {SnailOrange, "SnailOrange"},
                                                  {SnailWhite, "SnailWhite"},
                                                  {RabbitAll, "RabbitAll"},
                                                  {RabbitRed, "RabbitRed"},
                                                  {RabbitGreen, "RabbitGreen"},
                                                  {RabbitBlue, "RabbitBlue"},
                                                  {RabbitYellow, "RabbitYellow"},
                                                  {RabbitPurple, "RabbitPurple"},
                                                  {RabbitOrange, "RabbitOrange"},
                                                  {RabbitWhite, "RabbitWhite"}};
  return NAMES;
}

// The compiler checks the enumerator in a row but not the text beside it.
EnumTable<CropType> EnumEntries(CropType) {
  using enum CropType;
  // Carrot3x2 and Carrot2x3 differ only in the order of their digits. Swapping their two strings
  // would still build, and each crop would then go by the other's name.
  static constexpr EnumEntry<CropType> NAMES[] = {
      {Beet2x2, "Beet2x2"}, {Carrot3x2, "Carrot3x2"}, {Carrot2x3, "Carrot2x3"}};
  return NAMES;
}

// These are not the FigureType names. Cross is the only text that both tables hold; Horizontal
// here stands against LongHorizontal there, and Simple has no partner here. A name taken from one
// table can't in general be looked up in the other.
EnumTable<SuperTileType> EnumEntries(SuperTileType) {
  using enum SuperTileType;
  static constexpr EnumEntry<SuperTileType> NAMES[] = {
      {Horizontal, "Horizontal"}, {Vertical, "Vertical"}, {Cross, "Cross"}, {Super, "Super"}};
  return NAMES;
}

// The rows follow the order of BOTTOM_ITEMS in item_data_type_helper.cpp, where the place of
// Bottle is taken by ItemType::BottomItem. The other four keep the same name in both types.
EnumTable<BottomItemType> EnumEntries(BottomItemType) {
  using enum BottomItemType;
  static constexpr EnumEntry<BottomItemType> NAMES[] = {
      {Bottle, "Bottle"}, {Manure, "Manure"}, {Glove, "Glove"}, {Hose, "Hose"}, {Bailer, "Bailer"}};
  return NAMES;
}

// Reading a stored season checks the drop kinds of its generator tables by name, so a kind that
// has no name makes the whole season unreadable rather than dropping out of its table.
EnumTable<DropItemType> EnumEntries(DropItemType) {
  using enum DropItemType;
  // The numbers belong to this type alone: Acorn is 0 here but 4 in ItemDataType, and BottomItem
  // is 2 here but 14 there. The bugs run from 9 to 15 in alphabetical order of colour, not in
  // ColorType's order. Taking 9 from BugBlue gives 0, and place 0 in TILES is the red tile, so a
  // bug's colour can't be found by subtraction.
  static constexpr EnumEntry<DropItemType> NAMES[] = {{Acorn, "Acorn"},
                                                      {Acorn2, "Acorn2"},
                                                      {BottomItem, "BottomItem"},
                                                      {Glove, "Glove"},
                                                      {Hose, "Hose"},
                                                      {Manure, "Manure"},
                                                      {Bailer, "Bailer"},
                                                      {UpperItem1, "UpperItem1"},
                                                      {UpperItem2, "UpperItem2"},
                                                      {BugBlue, "BugBlue"},
                                                      {BugGreen, "BugGreen"},
                                                      {BugOrange, "BugOrange"},
                                                      {BugPurple, "BugPurple"},
                                                      {BugRed, "BugRed"},
                                                      {BugWhite, "BugWhite"},
                                                      {BugYellow, "BugYellow"}};
  return NAMES;
}

// Each row has to carry its enumerator, because the position in the list says nothing about the
// number. The first 25 rows are numbered 0 to 24, but the next one, UpperBlock, has position 25
// and number 1000.
EnumTable<ItemDataType> EnumEntries(ItemDataType) {
  using enum ItemDataType;
  // The text follows this type's own spelling, which isn't that of ItemType in every case: Canon
  // and Coocon here, Cannon and Cocoon there. Code that goes from a cell entry to a field item
  // must map the values, as ItemDataToType does, and not match the names.
  static constexpr EnumEntry<ItemDataType> NAMES[] = {{SnailLair, "SnailLair"},
                                                      {RabbitLair, "RabbitLair"},
                                                      {Sheep, "Sheep"},
                                                      {Hive, "Hive"},
                                                      {Acorn, "Acorn"},
                                                      {Acorn2, "Acorn2"},
                                                      {Rock, "Rock"},
                                                      {Canon, "Canon"},
                                                      {Crow, "Crow"},
                                                      {Mole, "Mole"},
                                                      {Spider, "Spider"},
                                                      {TileBreaker, "TileBreaker"},
                                                      {Nest, "Nest"},
                                                      {Tile, "Tile"},
                                                      {BottomItem, "BottomItem"},
                                                      {Hole, "Hole"},
                                                      {BackItem, "BackItem"},
                                                      {Cabbage, "Cabbage"},
                                                      {Locust, "Locust"},
                                                      {CabbageButterfly, "CabbageButterfly"},
                                                      {Bee, "Bee"},
                                                      {Beds, "Beds"},
                                                      {Crop, "Crop"},
                                                      {Bush, "Bush"},
                                                      {Creek, "Creek"},
                                                      {UpperBlock, "UpperBlock"},
                                                      {UpperLock, "UpperLock"},
                                                      {Spread, "Spread"},
                                                      {Net, "Net"},
                                                      {Coocon, "Coocon"},
                                                      {Package, "Package"},
                                                      {Supertile, "Supertile"},
                                                      {Root, "Root"},
                                                      {Explosive, "Explosive"},
                                                      {Snail, "Snail"},
                                                      {Rabbit, "Rabbit"},
                                                      {SpreadDrop, "SpreadDrop"},
                                                      {MoleDrop, "MoleDrop"},
                                                      {Twister, "Twister"}};
  return NAMES;
}

// Horizontal and Vertical are names in SuperTileType too, so a name is clear only together with
// its enumeration.
EnumTable<CreekTile> EnumEntries(CreekTile) {
  using enum CreekTile;
  static constexpr EnumEntry<CreekTile> NAMES[] = {{Horizontal, "Horizontal"}, {Vertical, "Vertical"},
                                                   {UpLeft, "UpLeft"},         {UpRight, "UpRight"},
                                                   {DownLeft, "DownLeft"},     {DownRight, "DownRight"}};
  return NAMES;
}

// Up, Down, Left and Right are values apart from the CreekTile ones such as UpLeft; no row here
// names a pair of directions.
EnumTable<CreekDirection> EnumEntries(CreekDirection) {
  using enum CreekDirection;
  static constexpr EnumEntry<CreekDirection> NAMES[] = {
      {Up, "Up"}, {Down, "Down"}, {Left, "Left"}, {Right, "Right"}};
  return NAMES;
}

// None has a row like any other value, so it has the name "None" and not an empty one. That keeps
// it distinct from a number that no enumerator has. TaskType treats its None in the same way.
EnumTable<CreekPortalType> EnumEntries(CreekPortalType) {
  using enum CreekPortalType;
  static constexpr EnumEntry<CreekPortalType> NAMES[] = {{None, "None"}, {In, "In"}, {Out, "Out"}};
  return NAMES;
}

}  // namespace bw
