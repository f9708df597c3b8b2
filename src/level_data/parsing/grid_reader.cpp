/*
 * Turns the "items" array of a level file into columns of cells. The shape is checked first, then
 * each cell object is walked key by key, and each known key adds a typed record to the cell under
 * its ItemDataType. Plain keys are handled by tables and nested objects by a reader function each.
 * Keys that no table knows are passed over.
 */
#include "level_data/parsing/grid_reader.h"

#include <algorithm>

#include "level_data/parsing/reading.h"
#include "level_data/season_words.h"

namespace bw::SeasonReading {
namespace {

using Data = ItemDataType;

// Present when true.
constexpr EnumEntry<Data> FLAG_KEYS[] = {{Data::Acorn, "acorn"},        {Data::Acorn2, "acorn_2"},
                                         {Data::Rock, "rock"},          {Data::Crow, "crow"},
                                         {Data::Mole, "mole"},          {Data::TileBreaker, "torn"},
                                         {Data::Spread, "sand"},        {Data::SpreadDrop, "sand_drop"},
                                         {Data::MoleDrop, "mole_drop"}, {Data::Net, "net"},
                                         {Data::Snail, "snail"},        {Data::Rabbit, "rabbit"}};

// Present from grade 1 up.
constexpr EnumEntry<Data> GRADE_KEYS[] = {
    {Data::UpperBlock, "crate"}, {Data::UpperLock, "lock"}, {Data::Coocon, "cocoon"},
    {Data::Package, "worm"},     {Data::Root, "stump"},     {Data::Explosive, "bomb"},
    {Data::Canon, "gun"},        {Data::BackItem, "stone"}, {Data::Locust, "grig"},
    {Data::Bee, "bee"},          {Data::Beds, "beds"},      {Data::Bush, "bush"}};

// Present at grade 1 only. A "hole" is a locust nest; a hole in the field is a null cell.
constexpr EnumEntry<Data> SINGLE_GRADE_KEYS[] = {{Data::Nest, "hole"}, {Data::Spider, "spider"}};

// Stores the record in its dictionary form, so the fields' names in the record become the keys,
// not those of the level file.
template <class T>
void Put(ItemData& cell, Data type, const T& record) {
  cell.Set(type, ValueDictionary::From(record));
}

// One key holds either a colour or a bottom item, and colours are tried first. A word that is
// neither adds nothing to the cell.
void ReadTile(const std::string& word, ItemData& cell) {
  if (const auto color = SeasonWords::FindColor(word)) {
    Put(cell, Data::Tile, TileValue{*color});
  } else if (const auto type = FindByName(SeasonWords::BottomItems(), word)) {
    Put(cell, Data::BottomItem, BottomItemValue{*type});
  }
}

// Unlike an unknown tile word, an unknown word here still makes a supertile, a horizontal one.
// Only an empty word makes none.
void ReadSuperTile(const std::string& word, ItemData& cell) {
  if (word.empty()) return;
  Put(cell, Data::Supertile,
      SuperTileValue{FindByName(SeasonWords::SuperTiles(), word).value_or(SuperTileType::Horizontal)});
}

// Takes the whole cell object, because the butterfly's "lives" stands beside "cabbage" and not
// inside it. Without a "cabbage" key, "lives" is never looked at. The cabbage is stored at
// whatever grade is given, 0 included, but the butterfly needs at least 1.
void ReadCabbage(const Json& object, ItemData& cell) {
  Put(cell, Data::Cabbage, GradeValue{ReadInt(object, "cabbage")});
  const int lives = ReadInt(object, "lives");
  if (lives >= 1) Put(cell, Data::CabbageButterfly, GradeValue{lives});
}

// The caller works out movesMode and steep, since snails and rabbits derive them differently;
// weights and count are read alike for both.
LairValue ReadLair(const Json& object, bool movesMode, int steep) {
  LairValue lair;
  lair.SetColorWeights(ReadColorWeights(object));
  lair.count = ReadInt(object, "count");
  lair.steep = steep;
  lair.movesMode = movesMode;
  return lair;
}

// The mode also selects the key: "m_steep" when "is_steep" is true, otherwise "steep".
void ReadSnailLair(const Json& object, ItemData& cell) {
  const bool movesMode = ReadBool(object, "is_steep");
  Put(cell, Data::SnailLair, ReadLair(object, movesMode, ReadInt(object, movesMode ? "m_steep" : "steep")));
}

// For rabbits "is_steep" means the opposite of what it means for snails.
void ReadRabbitLair(const Json& object, ItemData& cell) {
  const bool movesMode = !ReadBool(object, "is_steep");
  // In moves mode the smaller of two numbers counts, and the result is raised to at least 1. With
  // "m_steep" 5 and "m_add_steep" 3 the lair gets 3; with 5 and 0 it gets 1. Snail lairs have no
  // such lower bound.
  const int steep = movesMode ? std::min(ReadInt(object, "m_steep"), ReadInt(object, "m_add_steep"))
                              : ReadInt(object, "steep");
  Put(cell, Data::RabbitLair, ReadLair(object, movesMode, std::max(steep, 1)));
}

// The weights are whole numbers in the file. The casts are needed because braces don't allow an
// int variable to narrow to float.
void ReadHive(const Json& object, ItemData& cell) {
  Put(cell, Data::Hive,
      BeeHiveValue{.weightBee1 = static_cast<float>(ReadInt(object, "state_1")),
                   .weightBee2 = static_cast<float>(ReadInt(object, "state_2")),
                   .count = ReadInt(object, "count"),
                   .steep = ReadInt(object, "steep"),
                   .player_moves = ReadInt(object, "pl_moves")});
}

void ReadSheep(const Json& object, ItemData& cell) {
  std::vector<int> quantity;
  std::vector<bool> clockwise;
  for (const char* key : {"it1", "it2", "it3", "it4", "it5"}) {
    // A gap doesn't end the list: with only "it1" and "it3" the sheep gets two turns, in that
    // order.
    if (!object.Has(key)) continue;
    const Json& turn = RequireObject(object[key]);
    quantity.push_back(ReadInt(turn, "step"));
    // Pushed together with the step, so both lists have the same length and an index means the
    // same turn in each. The file marks left turns, the record clockwise ones, hence the negation.
    clockwise.push_back(!ReadBool(turn, "left"));
  }
  // Without a single turn the cell gets no sheep at all.
  if (!quantity.empty()) Put(cell, Data::Sheep, SheepValue{std::move(quantity), std::move(clockwise)});
}

// Only the cell marked as root carries the crop. The lookup word joins name, width and height, so
// a crop named "a" of width 2 and height 3 is sought as "a_2x3". A word not in the table becomes
// Beet2x2.
void ReadCrop(const Json& object, ItemData& cell) {
  if (!ReadBool(object, "root")) return;
  const std::string word =
      Format("{0}_{1}x{2}", ReadText(object, "name"), ReadInt(object, "w"), ReadInt(object, "h"));
  Put(cell, Data::Crop, CropValue{FindByName(SeasonWords::Crops(), word).value_or(CropType::Beet2x2)});
}

void ReadCreek(const Json& object, ItemData& cell) {
  static constexpr EnumEntry<CreekDirection> DIRECTIONS[] = {{CreekDirection::Up, "t"},
                                                             {CreekDirection::Down, "d"},
                                                             {CreekDirection::Left, "l"},
                                                             {CreekDirection::Right, "r"}};
  static constexpr EnumEntry<CreekPortalType> PORTALS[] = {{CreekPortalType::In, "in"},
                                                           {CreekPortalType::Out, "out"}};

  const auto direction = FindByName<CreekDirection>(DIRECTIONS, ReadText(object, "direction"));
  const bool isVertical = direction == CreekDirection::Up || direction == CreekDirection::Down;
  // The piece is laid straight along the flow. A corner depends on neighbours that may not have
  // been read yet, so BendCreeks sets it once the grid is complete.
  CreekValue creek{.tile = isVertical ? CreekTile::Vertical : CreekTile::Horizontal,
                   .direction = direction.value_or(CreekDirection::Down),
                   .group = ReadInt(object, "group"),
                   .step = ReadInt(object, "step")};
  // Without a "portal" object the defaults stay: portal type None and group 0.
  if (object.Has("portal")) {
    const Json& portal = RequireObject(object["portal"]);
    creek.portalType =
        FindByName<CreekPortalType>(PORTALS, ReadText(portal, "direction")).value_or(CreekPortalType::None);
    creek.portalGroup = ReadInt(portal, "group");
  }
  Put(cell, Data::Creek, creek);
}

void ReadTwister(const Json& object, ItemData& cell) {
  const ColorWeight weights = ReadColorWeights(object);
  TwisterValue twister;
  twister.SetColorWeights(weights);
  // The twister is active only if its weights add up to one; otherwise it is still stored, weights
  // and all, but inactive.
  twister.active = AddsUpToOne(weights);
  twister.isSuperTileAvailable = ReadBool(object, "tile_super");
  twister.SetSuperTilePriorities(ReadSuperTileFlags(object));
  Put(cell, Data::Twister, twister);
}

// Pairs a key with the function that reads the object under it. That function sees only the nested
// object, not the rest of the cell.
struct ObjectKey {
  std::string_view key;
  void (*read)(const Json& object, ItemData& cell);
};

constexpr ObjectKey OBJECT_KEYS[] = {{"nora", ReadSnailLair}, {"rabbit_nora", ReadRabbitLair},
                                     {"hive", ReadHive},      {"sheep", ReadSheep},
                                     {"crop", ReadCrop},      {"creek", ReadCreek},
                                     {"twister", ReadTwister}};

// Handles one key of a cell. The three keys with rules of their own come first, then the tables in
// turn, and the first match decides. It gets the whole cell object because "cabbage" needs a
// second key from it.
void ReadKey(const Json& object, std::string_view key, ItemData& cell) {
  if (key == "tile") return ReadTile(ReadText(object, key), cell);
  if (key == "super_tile") return ReadSuperTile(ReadText(object, key), cell);
  if (key == "cabbage") return ReadCabbage(object, cell);

  if (const auto flag = FindByName<Data>(FLAG_KEYS, key)) {
    if (ReadBool(object, key)) Put(cell, *flag, ValueData{});
  } else if (const auto graded = FindByName<Data>(GRADE_KEYS, key)) {
    // A grade of 0 or below means the item isn't there, so nothing is stored.
    if (const int grade = ReadInt(object, key); grade >= 1) Put(cell, *graded, GradeValue{grade});
  } else if (const auto single = FindByName<Data>(SINGLE_GRADE_KEYS, key)) {
    // Any other grade, such as 2, is ignored rather than stored.
    if (ReadInt(object, key) == 1) Put(cell, *single, GradeValue{1});
  } else if (const auto* reader = std::ranges::find(OBJECT_KEYS, key, &ObjectKey::key);
             reader != std::end(OBJECT_KEYS)) {
    // The key goes along as context, so that an error inside the nested object can be placed.
    Within([&] { reader->read(RequireObject(object[key]), cell); }, "\"{0}\"", key);
  }
}

// A null cell becomes a Hole entry without values, whereas an empty object gives a cell with no
// entries, which is an ordinary field.
ItemData ReadCell(const Json& object) {
  if (object.IsNull()) return {{Data::Hole, {}}};
  ItemData cell;
  for (const JsonMember& member : RequireObject(object).Members()) ReadKey(object, member.key, cell);
  return cell;
}

// Comes before any allocation, so that a file can't ask for more cells than it holds.
void CheckShape(const Json& items, int cols, int rows) {
  const auto isListOf = [](const Json& list, int length) {
    return list.IsArray() && std::ssize(list.Items()) == length;
  };
  const auto isRow = [&](const Json& row) { return isListOf(row, cols); };
  // With no rows, the test of the rows passes for any number of columns, so 0 rows of 1000000
  // columns needs the last condition. Negative sizes fail too, as no list has such a length; this
  // is what makes the cast in ReadGrid sound.
  if (!isListOf(items, rows) || !std::ranges::all_of(items.Items(), isRow) || (rows == 0 && cols != 0)) {
    throw LevelDataError(Format("\"items\" must be {0} rows of {1} cells", rows, cols));
  }
}

}  // namespace

// The file lists rows, the level keeps columns, so the grid is transposed: items[0][2] ends up as
// row 0 of column 2.
std::vector<LevelItemsCol> ReadGrid(const Json& items, int cols, int rows) {
  CheckShape(items, cols, rows);
  std::vector<LevelItemsCol> columns(static_cast<std::size_t>(cols));
  for (std::size_t col = 0; col < columns.size(); ++col) {
    columns[col].items.reserve(items.Size());
    for (std::size_t row = 0; row < items.Size(); ++row) {
      columns[col].items.push_back(
          Within([&] { return ReadCell(items[row][col]); }, "cell ({0},{1})", col, row));
    }
  }
  return columns;
}

}  // namespace bw::SeasonReading
