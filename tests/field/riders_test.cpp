/*
 * Checks how locusts and bees, which ride on other items, move, multiply and take hits. Moves are
 * made in the filler on the left, so that the riders in the scene act without being matched.
 * CellsOf then lists where they are, in the order in which the board keeps them, and the expected
 * cells have to follow that order. Bees choose their goal by the level's colour weights, which
 * LureBeesToRed sets.
 */
#include "engine/scene/node.h"
#include "field/items/riders/bee.h"
#include "field/items/riders/locust.h"
#include "field/stages/bee_stage.h"
#include "support/field_test.h"

namespace bw {
namespace {

class RidersTest : public FieldTest {
 protected:
  // The scenes stand to the right of four columns of filler, where the moves are made.
  static SeasonLevel Scene(std::initializer_list<std::string_view> rows) {
    std::string grid;
    // Four columns of filler come first, so the first word of a row is in column 4 and the third
    // in column 6.
    for (const std::string_view row : rows) grid += ". . . . " + std::string(row) + "\n";
    return SketchLevel(grid);
  }

  // Also checks that exactly the chips under them carry their flag.
  template <class T>
  std::vector<ItemCoords> CellsOf() const {
    std::vector<ItemCoords> cells;
    for (const T* rider : Field().GetBoard().Riders<T>()) {
      cells.push_back(rider->Coords);
      // A rider has to have arrived: its node is exactly where its cell is.
      EXPECT_TRUE(rider->GetNode().position == BaseItem::GetLocalPosition(rider->Coords));
    }
    for (const Tile* tile : Field().GetBoard().All<Tile>(ROW_BY_ROW)) {
      // This works for bees and locusts alone, as any type but Bee is taken for Locust. The flag
      // must be missing from chips without a rider, too.
      EXPECT_EQ(tile->HasCover(std::is_same_v<T, Bee> ? Cover::Bee : Cover::Locust),
                std::ranges::count(cells, tile->Coords) == 1);
    }
    return cells;
  }

  // Keeps the bees off the filler.
  static void LureBeesToRed(SeasonLevel& level) {
    level.generator.beeInfo.active = true;
    level.generator.beeInfo.weights = {{ColorType::Red, 0.5f}, {ColorType::Blue, 0.5f}};
  }

  using Cells = std::vector<ItemCoords>;
};

TEST_F(RidersTest, WhereLocustsHop) {
  const struct {
    std::initializer_list<std::string_view> rows;
    Cells after;
  } cases[] = {
      {{"# # locust1 .", "# # # .", "# # . #"}, {{7, 0}}},
      {{"# # locust1 #", "# # acorn #", "# # rock #"}, {{6, 1}}},
      {{"# # locust1 #", "# # net .", "# # . #"}, {{6, 0}}},
      {{"# # locust1+lock .", "# # . .", "# # . #"}, {{6, 0}}},
      {{"# # locust2 .", "# # . .", "# # # #"}, {{7, 1}}},
      {{"# # locust2 .", "# # # #", "# # . #"}, {{6, 2}}},
      {{"# # . #", "# . locust2 .", "# # . #"}, {{7, 1}}},
      {{"# locust1 . locust1", "# # # #", "# # # #"}, {{6, 0}, {7, 0}}},
  };
  for (const auto& test : cases) {
    Start(Scene(test.rows));
    PassMove();
    // A locust1 hops to a neighbouring cell, even onto an acorn, but not onto a net, nor away from
    // under a lock. A locust2 prefers a cell two steps off: from {6, 0} it goes to {6, 2} although
    // {7, 0} is free. In the last case the first locust takes the only free cell and the second
    // has to stay.
    EXPECT_EQ(CellsOf<Locust>(), test.after) << *test.rows.begin();
  }
}

TEST_F(RidersTest, ALocustTakesTheHitForItsChipUnlessItIsLockedIn) {
  Start(Scene({"r+locust1", "g+locust2", "b+locust1+lock"}));
  Pitchfork({4, 0});
  EXPECT_EQ(Tasks().GetPoints(), 1500);
  Pitchfork({4, 1});
  // The second locust adds 2000 to the 1500 of the first, and neither hit scores the chip.
  EXPECT_EQ(Tasks().GetPoints(), 3500);
  Pitchfork({4, 2});
  EXPECT_EQ(Chips(), "....r ....g ....b");
  EXPECT_EQ(CellsOf<Locust>(), (Cells{{4, 2}}));
}

TEST_F(RidersTest, AFreeNestBreedsEveryFourthMoveAndOneAmongCocoonsNever) {
  Start(Scene({"# cocoon nest #", "# # # #", "# . . .", "# . nest .", "# . . ."}));
  std::vector<int> bredAt;
  for (int move = 1; move <= 11; ++move) {
    const size_t before = CellsOf<Locust>().size();
    PassMove();
    if (CellsOf<Locust>().size() > before) bredAt.push_back(move);
  }
  // The first locust comes with the third move and the next ones four moves apart.
  EXPECT_EQ(bredAt, (std::vector{3, 7, 11}));
  // Three locusts for three breeding moves means that the walled-in nest has added none.
  EXPECT_EQ(CellsOf<Locust>().size(), 3u);
}

TEST_F(RidersTest, AHelmetedBeeTakesTwoHitsAndThenCounts) {
  SeasonLevel level = Scene({"r+bee2", ".", "."});
  level.tasks = {{TaskType::Bee, 2}};
  Start(level);
  Pitchfork({4, 0});
  EXPECT_EQ(Tasks().GetPoints(), 1000);
  // The first hit takes the helmet and scores, but the goal does not move yet.
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Bee), 2);
  Pitchfork({4, 0});
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Bee), 1);
  EXPECT_EQ(CellsOf<Bee>(), Cells{});
  EXPECT_EQ(KindAt({4, 0}), ItemType::TileRed);
}

TEST_F(RidersTest, WhereBeesFly) {
  const struct {
    std::initializer_list<std::string_view> rows;
    bool likesCrosses;
    Cells after;
  } cases[] = {
      {{"# g+bee g", "# . .", "# r+cross r"}, false, {{6, 2}}},
      {{"# g+bee g", "# r+row b", "# r+cross r"}, true, {{5, 2}}},
      // Nothing to their taste, and held by a net.
      {{"# g+bee g", "# . .", "# . r+lock"}, false, {{5, 0}}},
      {{"# g+bee+net g", "# . .", "# . r"}, false, {{5, 0}}},
      // The second takes the chip that the first has left.
      {{"# r+bee g+bee", "# . .", "# . b"}, false, {{6, 2}, {5, 0}}},
  };
  for (const auto& test : cases) {
    SeasonLevel level = Scene(test.rows);
    LureBeesToRed(level);
    level.generator.beeInfo.isSuperTileAvailable = test.likesCrosses;
    // The list matters only when supertiles are allowed. With it the bee takes the red cross and
    // passes over the red line chip; without it the plain red chip wins.
    level.generator.beeInfo.superTiles = {{SuperTileType::Cross, true}};
    Start(level);
    PassMove();
    EXPECT_EQ(CellsOf<Bee>(), test.after) << *test.rows.begin();
  }
}

TEST_F(RidersTest, HivesKeepTheirPaceAndTheirLimits) {
  const struct {
    BeeHiveValue rules;
    int maxBees;
    std::vector<size_t> beesAfterEachMove;
  } cases[] = {
      {{.weightBee1 = 1, .player_moves = 3}, 0, {0, 0, 2, 2, 2, 4}},
      {{.weightBee1 = 1, .count = 2, .steep = 5, .player_moves = 1}, 0, {0, 2, 2, 4, 4, 4}},
      {{.player_moves = 1}, 3, {2, 3, 3}},
  };
  options.fps = 4;
  for (const auto& test : cases) {
    SeasonLevel level = Scene({"# ? # ?", "# r b r", "# b r b"});
    LureBeesToRed(level);
    level.generator.maxBees = test.maxBees;
    // The hives go into the cells that the scene marks with "?".
    for (const int column : {5, 7}) level.SetItemValue(test.rules, ItemDataType::Hive, column, 0);
    Start(level);
    for (const size_t bees : test.beesAfterEachMove) {
      PassMove();
      // In the first case each hive adds a bee on moves 3 and 6. In the second a count of 2 ends
      // it at four bees for two hives. In the third the board's maximum lets in just one of the
      // two bees due on the second move. A maximum of 0 sets no limit.
      EXPECT_EQ(CellsOf<Bee>().size(), bees);
    }
    for (const Bee* bee : Field().GetBoard().Riders<Bee>()) {
      // Without a weight for the first kind, the hives send out bees of level 2.
      EXPECT_EQ(bee->GetLevel(), test.rules.weightBee1 == 1 ? 1 : 2);
      EXPECT_NE(KindAt(bee->Coords), ItemType::Hive);
    }
  }
}

TEST_F(RidersTest, ABeeStuckOnItsHiveCostsTheHiveNoFurtherBees) {
  SeasonLevel level = Scene({"# ?", "# #", "# g"});
  LureBeesToRed(level);
  level.generator.maxBees = 2;
  level.SetItemValue(BeeHiveValue{.count = 2, .player_moves = 1}, ItemDataType::Hive, 5, 0);
  Start(level);
  for (int move = 0; move < 3; ++move) PassMove();
  // The green chip has no weight, so the first bee cannot leave, and three moves bring no second
  // one.
  EXPECT_EQ(Field().Stage<BeeStage>().BeesOnField(), 1);

  Paint({5, 2}, ItemType::TileRed);
  PassMove();
  // The red chip frees the first bee, and the second, still owed by the count of 2, appears on the
  // hive.
  EXPECT_EQ(CellsOf<Bee>(), (Cells{{5, 2}, {5, 0}}));
}

}  // namespace
}  // namespace bw
