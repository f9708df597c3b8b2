/*
 * Feeds JSON to the season parser and checks the model that comes out, from the season's own
 * fields down to single cells. Some tests read one fixture with a whole season; others lay a few
 * keys over a level of one cell with LevelWith. Describe turns a parsed cell into text, so a table
 * can hold input and result side by side. Odd cell settings are often passed over, while wrong
 * types and sizes must raise a LevelDataError that says where it arose.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/text.h"
#include "level_data/level_data_error.h"
#include "level_data/seasons_json_parser.h"
#include "support/fixtures.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

Season EveryKey() {
  return SeasonsJsonParser::ParseSeasonText(ReadFixture("season_fuzzer/every_key.json"));
}

// A level of one cell, with some keys laid over it.
Json LevelWith(std::string_view members) {
  Json level = Json::Parse(R"({"level": 3, "cols": 1, "rows": 1, "items": [[{}]]})");
  const Json extra = Json::Parse("{" + std::string(members) + "}");
  // Set replaces the whole value under a key, so a test can bring its own items or cols. The level
  // number 3 stays and shows up in the fault messages.
  for (const JsonMember& member : extra.Members()) level.Set(member.key, member.value);
  return level;
}

// A cell's entries with their stored texts: "Tile(color=Red) Net()".
std::string Describe(const ItemData& cell) {
  std::vector<std::string> entries;
  // Entries and fields come in the order their containers hold them, so the expected texts fix
  // that order too.
  for (const auto& [type, values] : cell) {
    std::vector<std::string> fields;
    for (const auto& [name, text] : values) fields.push_back(name + "=" + text);
    entries.push_back(Format("{0}({1})", NameOf(type), Join(fields, " ")));
  }
  return Join(entries, " ");
}

TEST(SeasonParser, ReadsTheSeasonAndItsLevel) {
  const Season season = EveryKey();
  EXPECT_EQ(season.number, 7);
  EXPECT_EQ(season.flying_object_name, "leaf");
  EXPECT_EQ(season.collection_image, "pot");
  const SeasonLevel& level = season.levels.at(0);
  const auto [gold, silver, bronze, moves] = level.terms;
  EXPECT_EQ(std::tuple(gold, silver, bronze, moves), std::tuple(3, 2, 1, 20));
  const auto [enabled, i1, j1, i2, j2] = level.startHintGroup;
  EXPECT_EQ(std::tuple(enabled, i1, j1, i2, j2), std::tuple(true, 1, 2, 3, 4));
  EXPECT_TRUE(level.CheckItemValue(ItemDataType::Supertile, 3, 0))
      << "the file lists rows, the model columns";
  EXPECT_FALSE(level.CheckItemValue(ItemDataType::Hole, 0, 3));
  EXPECT_FALSE(level.GetItemValue<TileValue>(ItemDataType::Tile, -1, 0));
}

TEST(SeasonParser, CellsAddToTheWrittenGoalsColumnByColumn) {
  using enum TaskType;
  EXPECT_THAT(EveryKey().levels.at(0).tasks,
              ElementsAre(Pair(TileRed, 10), Pair(BottomItem, 4), Pair(Crop, 1), Pair(BackItem, 1),
                          Pair(CabbageButterfly, 1), Pair(UpperItem2, 1)));
}

TEST(SeasonParser, ReadsTheRefillSettings) {
  const GeneratorInfo generator = EveryKey().levels.at(0).generator;
  EXPECT_THAT(generator.defaultWeights,
              ElementsAre(Pair(ColorType::Red, 0.5f), Pair(ColorType::Yellow, 0.5f)));
  EXPECT_THAT(generator.dropCount, ElementsAre(Pair(DropItemType::Acorn, 2)));
  EXPECT_THAT(generator.steep, ElementsAre(Pair(DropItemType::BugRed, 4)));
  EXPECT_THAT(generator.steepCount, ElementsAre(Pair(DropItemType::UpperItem1, 5)));
  EXPECT_THAT(generator.bombs, ElementsAre(Pair(DropItemType::BugRed, 6)));
  EXPECT_THAT(generator.max, ElementsAre(Pair(DropItemType::BottomItem, 7)));
  EXPECT_EQ(std::tuple(generator.maxSnails, generator.maxBees, generator.maxRabbits), std::tuple(0, 8, 9));

  const SpreadInfo& sand = generator.spreadInfo;
  EXPECT_EQ(std::tuple(sand.active, sand.spreadNormalWeight, sand.spreadDropWeight),
            std::tuple(true, 0.5f, 0.25f));
  EXPECT_THAT(sand.superTiles, ElementsAre(Pair(SuperTileType::Cross, true)));
  const MoleInfo& mole = generator.moleInfo;
  EXPECT_EQ(std::tuple(mole.active, mole.moleNormalWeight, mole.moleDropWeight), std::tuple(false, 2.f, 3.f));
  EXPECT_FALSE(generator.beeInfo.active);

  ASSERT_EQ(generator.columns.size(), 2u);
  // Column 0 has a drop list of its own and defaultColsDrop off; column 1 keeps it on and still
  // has its own weights.
  EXPECT_FALSE(generator.columns[0].defaultColsDrop);
  EXPECT_EQ(generator.columns[0].available.size(), 15u);
  EXPECT_EQ(generator.columns[0].available[0], DropItemType::Acorn2);
  EXPECT_TRUE(generator.columns[1].defaultColsDrop);
  EXPECT_THAT(generator.columns[1].weights, ElementsAre(Pair(ColorType::Red, 1.f)));
}

// Whatever the phone's language: a season must read the same everywhere.
TEST(SeasonParser, ReadsNumbersWrittenAsTextWithADecimalPoint) {
  const SpreadInfo sand = SeasonsJsonParser::ParseLevel(
                              LevelWith(R"("sand": {"red": "0.25", "blue": "0.75", "moves_sand": "1.5"})"))
                              .generator.spreadInfo;
  EXPECT_EQ(std::tuple(sand.active, sand.spreadNormalWeight), std::tuple(true, 1.5f));
  // A decimal comma is a fault: the text is neither cut to 1 nor read as 1.5.
  EXPECT_THROW(SeasonsJsonParser::ParseLevel(LevelWith(R"("sand": {"moves_sand": "1,5"})")), LevelDataError);
}

// Column numbers with empty settings leave no placeholder behind, not even for the gap between 2
// and 5, and an array in place of the object counts as no settings.
TEST(SeasonParser, ColumnsWithoutSettingsAreDropped) {
  for (const char* members :
       {R"("colsFactor": {"0": {}})", R"("colsDrop": {"2": {}, "5": {}})", R"("colsDrop": [1])"}) {
    EXPECT_THAT(SeasonsJsonParser::ParseLevel(LevelWith(members)).generator.columns, IsEmpty()) << members;
  }
}

TEST(SeasonParser, ReadsEachKindOfCell) {
  // Zero, false and unknown settings mostly leave no entry, but cabbage 0 is kept as grade 0 and
  // the unknown super_tile "odd" becomes Horizontal. The setting lives counts only beside a
  // cabbage. The two lairs read the same keys differently: with is_steep, steep 3 and m_steep 5,
  // nora takes 5 and moves mode, while rabbit_nora keeps 3 without it. For rabbit_nora, m_steep 0
  // with m_add_steep 4 gives moves mode and a steep of 1.
  const std::pair<const char*, const char*> cases[] = {
      {"null", "Hole()"},
      {R"({"crate": 0, "hole": 2, "net": false, "lives": 2, "tile": "sky", "super_tile": "", "new": 1})", ""},
      {R"({"crate": true, "hole": 1, "torn": 1})", "UpperBlock(grade=1) Nest(grade=1) TileBreaker()"},
      {R"({"lives": 2, "cabbage": 0})", "Cabbage(grade=0) CabbageButterfly(grade=2)"},
      {R"({"tile": "rred", "super_tile": "odd"})", "Tile(color=Red) Supertile(type=Horizontal)"},
      {R"({"tile": "blue", "super_tile": "butterfly"})", "Tile(color=Blue) Supertile(type=Super)"},
      {R"({"tile": "bailer"})", "BottomItem(type=Bailer)"},
      {R"({"nora": {"is_steep": true, "steep": 3, "m_steep": 5, "count": 2, "red": 0.5}})",
       "SnailLair(count=2 steep=5 movesMode=True red=0.5 green=0 blue=0 purple=0 orange=0 yellow=0 white=0)"},
      {R"({"rabbit_nora": {"is_steep": true, "steep": 3, "m_steep": 5}})",
       "RabbitLair(count=0 steep=3 movesMode=False red=0 green=0 blue=0 purple=0 orange=0 yellow=0 white=0)"},
      {R"({"rabbit_nora": {"m_steep": 0, "m_add_steep": 4, "white": 1}})",
       "RabbitLair(count=0 steep=1 movesMode=True red=0 green=0 blue=0 purple=0 orange=0 yellow=0 white=1)"},
      {R"({"hive": {"state_1": 2.5, "state_2": 7, "count": 3, "steep": 4, "pl_moves": 5}})",
       "Hive(weightBee1=2 weightBee2=7 count=3 steep=4 player_moves=5)"},
      {R"({"sheep": {"it4": {"step": 2, "left": true}, "it2": {"step": 1}}})",
       "Sheep(quantity=1,2 clockwise=True,False)"},
      {R"({"sheep": {}, "crop": {"name": "beet"}})", ""},
      {R"({"crop": {"root": true, "name": "carrot", "w": 2, "h": 3}})", "Crop(type=Carrot2x3)"},
      {R"({"creek": {"direction": "t", "group": 1, "step": 2, "portal": {"direction": "out", "group": 3}}})",
       "Creek(tile=Vertical direction=Up group=1 step=2 portalType=Out portalGroup=3)"},
      {R"({"creek": {}})",
       "Creek(tile=Horizontal direction=Down group=0 step=0 portalType=None portalGroup=0)"},
      {R"({"twister": {"green": 1, "tile_super": true, "both": true}})",
       "Twister(active=True red=0 green=1 blue=0 purple=0 orange=0 yellow=0 white=0 "
       "isSuperTileAvailable=True "
       "isHorizontalPriority=False isVerticalPriority=False isCrossPriority=True isSuperlongPriority=False)"},
  };
  // The sheep case lists it4 before it2 and still gets quantity 1,2: steps go by their number,
  // missing numbers are skipped, and left true is stored as clockwise False.
  for (const auto& [cell, entries] : cases) {
    const SeasonLevel level = SeasonsJsonParser::ParseLevel(LevelWith(Format(R"("items": [[{0}]])", cell)));
    EXPECT_EQ(Describe(level.items[0][0]), entries) << cell;
  }
}

TEST(SeasonParser, CreeksBendWhereTheyAreFedFromTheSide) {
  // Two rows of two cells; a capital letter is a cell of another creek.
  const auto pieces = [](std::string_view flows) {
    // One letter gives both fields: its lower case is the direction, and whether it already was
    // lower case is the group, true for a small letter and false for a capital.
    const auto cell = [&](size_t i) {
      const std::string flow(1, flows[i]);
      return Json::Object(
          {{"creek", Json::Object({{"direction", ToLower(flow)}, {"group", flow == ToLower(flow)}})}});
    };
    Json json = LevelWith(R"("cols": 2, "rows": 2)");
    json.Set("items", Json::Array({Json::Array({cell(0), cell(1)}), Json::Array({cell(2), cell(3)})}));
    const SeasonLevel level = SeasonsJsonParser::ParseLevel(json);
    std::vector<CreekTile> tiles;
    // The cells are numbered by rows, as in flows, but the model takes the column first: cell 2 is
    // column 0, row 1.
    for (int i = 0; i < 4; ++i)
      tiles.push_back(level.GetItemValue<CreekValue>(ItemDataType::Creek, i % 2, i / 2)->tile);
    return tiles;
  };
  using enum CreekTile;
  // This ring runs clockwise and the next one the other way, yet the pieces are the same, since a
  // bend depends on the two sides it joins and not on the direction of flow. Cell 0 is fed from
  // below and leaves to the right here, which makes it UpLeft.
  EXPECT_THAT(pieces("rdtl"), ElementsAre(UpLeft, UpRight, DownLeft, DownRight));
  EXPECT_THAT(pieces("dlrt"), ElementsAre(UpLeft, UpRight, DownLeft, DownRight));
  // Cell 1 is fed from the side by another creek only, so it stays straight. Cell 3 is fed from
  // the side by its own creek but from above as well, and the straight feed wins.
  EXPECT_THAT(pieces("Rdrd"), ElementsAre(Horizontal, Vertical, Horizontal, Vertical));
}

TEST(SeasonParser, SortsByNumberAndKeepsTies) {
  Json season = Json::Object({{"season", 7}, {"_id", "first"}});
  for (const char* number : {"3.5", "1", "2.5"}) {
    season.Edit("levels").Add(LevelWith(Format(R"("level": {0})", number)));
    season.Edit("levels").Add(Json());
  }
  const auto seasons = SeasonsJsonParser::Parse(R"({"seasons": [)" + season.Dump() +
                                                R"(, null, {"season": 7}, {"season": "2"}]})");
  // Of the five entries in the list the null one is skipped. The two seasons numbered 7 keep their
  // order, so the one with the _id stays ahead.
  ASSERT_EQ(seasons.size(), 3u);
  EXPECT_EQ(seasons[0].number, 2);
  EXPECT_EQ(seasons[1]._id, "first");
  std::vector<int> numbers;
  for (const SeasonLevel& level : seasons[1].levels) numbers.push_back(level.number);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The null added after each
  // level is skipped.
  EXPECT_THAT(numbers, ElementsAre(1, 2, 4));
}

TEST(SeasonParser, AFaultNamesItsSeasonAndLevel) {
  // The first four cases are about size. With -1 columns and no rows the empty list fits the row
  // count, so the sign needs a check of its own, and two billion squared must be refused before a
  // grid is allocated. 3000000000 moves do not fit a 32-bit int and must be a fault, not a wrapped
  // number.
  const std::pair<const char*, const char*> cases[] = {
      {R"("items": null)", "1 rows of 1 cells"},
      {R"("items": [[{}, {}]])", "1 rows of 1 cells"},
      {R"("cols": 2000000000, "rows": 2000000000)", "2000000000 rows"},
      {R"("cols": -1, "rows": 0, "items": [])", "0 rows of -1 cells"},
      {R"("items": [[5]])", "cell (0,0)"},
      {R"("items": [[{"nora": null}]])", R"(cell (0,0): "nora")"},
      {R"("items": [[{"creek": {"portal": null}}]])", "creek"},
      {R"("items": [[{"crate": "big"}]])", "crate"},
      {R"("target_items": null)", "target_items"},
      {R"("steep": {"acorn": "often"})", "acorn"},
      {R"("factor": [])", "factor"},
      {R"("colsDrop": {"0": 1})", "column settings"},
      {R"("moves": 3000000000)", "moves"},
  };
  for (const auto& [members, detail] : cases) {
    const Json season = Json::Object({{"season", 12}, {"levels", Json::Array({LevelWith(members)})}});
    EXPECT_THAT(
        [&] { SeasonsJsonParser::ParseSeason(season); },
        ThrowsMessage<LevelDataError>(AllOf(testing::StartsWith("season 12: level 3: "), HasSubstr(detail))))
        << members;
  }
  // Text that is not valid JSON comes out as the same error type as a bad setting.
  EXPECT_THROW(SeasonsJsonParser::ParseSeasonText("{"), LevelDataError);
}

}  // namespace
}  // namespace bw
