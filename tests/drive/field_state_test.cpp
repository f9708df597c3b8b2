/*
 * Checks what the state command tells of the field against a level file that holds every item, and
 * against the play that follows. Commands go in through Run and the field comes back as JSON,
 * whose detail lists the items of each cell and whose trace lists what happened. The first test
 * compares the cells with a table; the second follows the pool, the hint and the trace through a
 * swap, two bot moves and a booster. Both open the same level, so changing its file affects both.
 */
#include "base/text.h"
#include "drive/drive_test.h"

#include "field/field_controller.h"
#include "support/fixtures.h"

namespace bw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class FieldStateTest : public DriveTest {
 protected:
  // Settles before reading, so that the tests see the field at rest. The JSON is a snapshot: after
  // each further command the field has to be fetched again.
  Json OpenEveryItem() {
    Launch();
    Run("level " + FixturePath("drive/every_item.json"));
    Run("settle");
    return State()["field"];
  }

  // Flattens rows, cells and the items within each cell into one list, which loses the
  // coordinates; use it only where the place does not matter.
  static std::vector<Json> Items(const Json& field) {
    std::vector<Json> items;
    for (const Json& row : field["detail"].Items()) {
      for (const Json& cell : row.Items())
        items.insert(items.end(), cell.Items().begin(), cell.Items().end());
    }
    return items;
  }
  // Counts only the trace entries that carry a report, since the trace holds other entries too.
  static int Reports(const Json& field) {
    return static_cast<int>(
        std::ranges::count_if(field["trace"].Items(), [](const Json& entry) { return entry.Has("report"); }));
  }
};

// A cell and what one of its items must show, as the level file places it.
struct Placed {
  // The column and the row, in that order.
  int i, j;
  const char* item;
};

TEST_F(FieldStateTest, DetailShowsEveryObstacleAndCreatureWhereTheLevelPutsIt) {
  const Json field = OpenEveryItem();
  // A cell may appear twice when two of its items matter, as 0 1 does for the lair and the snail's
  // tile. Each line needs an item of its own that matches it.
  const Placed PLACED[] = {
      {0, 0, R"({"type": "TileRed", "layer": "Main", "crate": 2, "colour": "Red"})"},
      {1, 0, R"({"type": "TileGreen", "lock": 2})"},
      {2, 0, R"({"type": "TileBlue", "sand": true})"},
      {3, 0, R"({"type": "TileYellow", "net": true})"},
      {4, 0, R"({"type": "TileRed", "cocoon": true})"},
      {5, 0, R"({"type": "TileGreen", "worm": true})"},
      {0, 6, R"({"type": "TileRed", "bug": true})"},
      {6, 0, R"({"type": "TileBlue", "explosive": 9})"},
      {7, 0, R"({"type": "TileYellow", "super": "Cross"})"},
      {0, 1, R"({"type": "SnailLair", "layer": "Back"})"},
      {0, 1, R"({"type": "TileRed", "snail": true})"},
      {1, 1, R"({"type": "RabbitLair", "layer": "Back"})"},
      {1, 1, R"({"type": "TileGreen", "rabbit": true})"},
      {2, 1, R"({"type": "Locust", "layer": "Rider", "grade": 2})"},
      {3, 1, R"({"type": "Bee", "layer": "Rider", "grade": 2})"},
      {4, 1, R"({"type": "Hive", "layer": "Main"})"},
      {5, 1, R"({"type": "Nest", "layer": "Main"})"},
      {6, 1, R"({"type": "BackItem", "layer": "Back", "grade": 2})"},
      {7, 1, R"({"type": "Beds", "layer": "Substrate", "grade": 2})"},
      {1, 3, R"({"type": "Crop", "layer": "SubstrateBack", "crop": "Beet2x2", "buried": true})"},
      {2, 2, R"({"type": "Rock"})"},
      {3, 2, R"({"type": "Acorn"})"},
      {4, 2, R"({"type": "Acorn2"})"},
      {5, 2, R"({"type": "Bush", "grade": 2})"},
      {6, 2, R"({"type": "Cannon", "lives": 3})"},
      {7, 2, R"({"type": "Crow", "stunned": false})"},
      {2, 3, R"({"type": "Mole", "visible": true})"},
      {3, 3, R"({"type": "Spider"})"},
      {4, 3, R"({"layer": "Main", "life": 2})"},
      {4, 3, R"({"type": "TileBreaker", "layer": "Walker"})"},
      {5, 3, R"({"type": "Cabbage", "order": 1, "butterfly": 3})"},
      {7, 3, R"({"type": "Sheep", "stepsLeft": 2, "clockwise": true})"},
      {1, 4, R"({"type": "Creek", "layer": "Back", "direction": "Down", "group": 1, "step": 1})"},
      {2, 4, R"({"type": "Twister"})"},
      {3, 4, R"({"type": "BottomItem"})"},
      {5, 5, R"({"type": "TileYellow", "root": {"quarter": 4, "grade": 3}})"},
  };
  for (const auto& [i, j, item] : PLACED) {
    // The detail is stored by rows, so the row comes first: the locust at 2 1 is read from
    // detail[1][2].
    const Json& cell = field["detail"][static_cast<size_t>(j)][static_cast<size_t>(i)];
    const Json expected = Json::Parse(item);
    // The match is partial: one entry must have all the members named in the table, with equal
    // values, and may have more. Members spread over two items of a cell do not count, and Has
    // makes a missing member a mismatch.
    const bool found = std::ranges::any_of(cell.Items(), [&](const Json& entry) {
      return std::ranges::all_of(expected.Members(), [&](const JsonMember& member) {
        return entry.Has(member.key) && entry[member.key] == member.value;
      });
    });
    EXPECT_TRUE(found) << i << " " << j << " has no " << item << " in " << cell.Dump();
  }
  const auto agrees = [](const Json& entry) {
    return entry.GetBool("coordsAgree") && entry.GetBool("positionAgrees");
  };
  // Runs over the whole field, so items that the table does not name are checked too.
  EXPECT_TRUE(std::ranges::all_of(Items(field), agrees));
}

// The pool and the board share the level's tiles; the hint offers a move that matches; and each move or
// booster ends in one report to the goals.
TEST_F(FieldStateTest, PoolHintAndTraceFollowThePlay) {
  Json field = OpenEveryItem();
  // Only tiles have a colour, so that member tells them from the obstacles and creatures.
  const auto tiles =
      std::ranges::count_if(Items(field), [](const Json& entry) { return entry.Has("colour"); });
  // A tile is either in the pool or on the board, so the two counts always add up to the pool's
  // full size.
  EXPECT_EQ(field.GetInt("pool") + tiles, FieldController::POOL_SIZE);
  EXPECT_EQ(Reports(field), 0);

  Run("wait 10");
  const Json hint = State()["field"]["hint"];
  // An assertion that stops the test, because the swap below reads the first two cells of the
  // hint. Each cell is a pair of coordinates, passed on in the order they come.
  ASSERT_THAT(hint.Items(), SizeIs(testing::Ge(2u)));
  Run(Format("swap {0} {1} {2} {3}", hint[0][0].AsInt(), hint[0][1].AsInt(), hint[1][0].AsInt(),
             hint[1][1].AsInt()));
  Run("settle");
  field = State()["field"];
  // The level gives 30 moves and the swap used one.
  EXPECT_EQ(field.GetInt("moves"), 29);
  EXPECT_EQ(Reports(field), 1);
  EXPECT_THAT(field["hint"].Items(), IsEmpty());

  // The bot's two moves bring 29 down to 27. The tornado costs no move but adds a report, so there
  // are 1 + 2 + 1 = 4 reports.
  Run("autoplay 2");
  // The tornado waits for a tap on the field.
  Run("tap Tornado");
  Run("cell 3 6");
  Run("settle");
  field = State()["field"];
  EXPECT_EQ(field.GetInt("moves"), 27);
  EXPECT_EQ(Reports(field), 4);
  const Json& last = field["trace"].Items().back();
  // The last report must have been made after the goals were updated, or it would differ from the
  // field's own state.
  EXPECT_EQ(last.GetInt("moves"), 27);
  EXPECT_EQ(last["goals"], field["goals"]);
}

}  // namespace
}  // namespace bw
