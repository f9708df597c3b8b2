/*
 * Plays short sketched levels move by move and checks what sand, explosives, spiders and moles do
 * once a move is over. A test describes its scene in words, starts it, matches chips in the filler
 * with PassMove, and then compares the covers of a row or the goal counters. Tools such as the
 * pitchfork strike a cell without counting as a move, which several tests rely on.
 */
#include "field/items/mole.h"
#include "progress/user_data_holder.h"
#include "support/field_test.h"

namespace bw {
namespace {

class HazardsTest : public FieldTest {
 protected:
  // Moves are made in the top row, two rows of filler away from the scene.
  static SeasonLevel Below(const std::string& scene) {
    // The filler takes rows 0 to 2, so the scene begins at row 3. Lane puts its rock there, which
    // brings the row under test to row 4, the default of Row.
    return SketchLevel(". . . . . .\n. . . . . .\n. . . . . .\n" + scene);
  }

  // The scene's row: "x" where an item has that cover.
  std::string Row(unsigned cover, int row = 4) const {
    std::string text;
    for (int column = 0; column < 6; ++column) {
      const CoveredItem* item = Field().GetBoard().Get<CoveredItem>({column, row});
      // A cell with no covered item prints the same "." as an item without the cover.
      text += item && item->HasCover(cover) ? 'x' : '.';
    }
    return text;
  }

  // A scene of one row, walled off from the filler.
  static SeasonLevel Lane(const std::string& row) { return Below("rock rock rock rock rock rock\n" + row); }

  void Answer(std::string_view button) {
    UserDataHolder::CoinsCheat();
    game->Settle();
    game->Tap(button);
    game->Wait(3);
  }
};

TEST_F(HazardsTest, SandGrowsEachMoveThatClearsNoneAndNeverOntoAcorns) {
  Start(Lane("sand . . acorn . ."));
  PassMove();
  EXPECT_EQ(Row(Cover::Sand), "xx....");
  Pitchfork({5, 0});
  EXPECT_EQ(Row(Cover::Sand), "xx....");
  // This sand lies right beneath the match in the top row, so the next move clears sand and the
  // patch in row 4 must not grow.
  TileAt({0, 1}).SetSpreadState(true);
  PassMove();
  EXPECT_EQ(Row(Cover::Sand), "xx....");
  PassMove();
  PassMove();
  // Two moves add one cell: the first covers column 2, and the second finds the acorn in column 3.
  EXPECT_EQ(Row(Cover::Sand), "xxx...");
}

TEST_F(HazardsTest, TheLevelsSettingsSteerTheSand) {
  const struct {
    std::string row;
    float dropWeight;
    std::string_view after;
  } cases[] = {
      {". r sand b . .", 0, ".xx..."},          {". b sand b . .", 0, "..x..."},
      {". r sand g+bomb9 . .", 0, "..xx.."},    {". r sand b+bomb9 . .", 0, "..x..."},
      {". r sand g+row . .", 0, ".xx..."},      {". r sand g . sanddrop", 1, "..xx.."},
      {"sanddrop r sand g . .", 1, ".xx..."},   {". r sand b . sanddrop", 1, "..x..."},
      {". r sand+sanddrop b . .", 1, ".xx..."}, {". r sand b rock sanddrop", 1, ".xx..."},
  };
  // Blue has no weight, so sand never covers it, even when it carries a bomb. A weighted chip with
  // a bomb is preferred to a plain one. With a drop weight of 1 the sand heads for the drop: from
  // column 2 it takes column 3 if the drop is in column 5, and column 1 if it is in column 0.
  for (const auto& test : cases) {
    SeasonLevel level = Lane(test.row);
    SpreadInfo& info = level.generator.spreadInfo;
    info.active = info.isSuperTileAvailable = true;
    info.weights = {{ColorType::Red, 0.5f}, {ColorType::Green, 0.5f}};
    info.spreadDropWeight = test.dropWeight;
    Start(level);
    PassMove();
    EXPECT_EQ(Row(Cover::Sand), test.after) << test.row;
  }
}

TEST_F(HazardsTest, ExplosivesCountMovesAndOnePaymentServesAll) {
  Start(Lane("r+bomb2 g+bomb2+lock b+bomb3 . . ."));
  PassMove();
  Pitchfork({5, 0});
  // The counter went from 2 to 1 with the move, and the pitchfork left it there.
  EXPECT_EQ(TileAt({0, 4}).GetExplosiveSteps(), 1);
  PassMove();
  ASSERT_TRUE(Tasks().openedBribeWindow);
  Answer("Buy");
  EXPECT_EQ(TileAt({0, 4}).GetExplosiveSteps(), 4);
  EXPECT_EQ(TileAt({1, 4}).GetExplosiveSteps(), 4);
  // This one still had a move left when the others ran out, yet the same payment raises it too.
  EXPECT_EQ(TileAt({2, 4}).GetExplosiveSteps(), 6);
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(HazardsTest, ARefusedExplosiveLosesTheLevelAndNoLaterStageRuns) {
  Start(Lane("sand . . . . r+bomb1"));
  PassMove();
  Answer("Close");
  EXPECT_TRUE(Tasks().GetIsLooseState());
  // Had the sand taken its turn after the refusal, column 1 would be covered as well.
  EXPECT_EQ(Row(Cover::Sand), "x.....");
}

TEST_F(HazardsTest, AnExplosiveDoesNotSpoilAWinningMove) {
  SeasonLevel level = Lane("r+bomb1 . . . . .");
  // The match of three chips meets this goal in the very move that brings the explosive to zero.
  level.tasks = {{TaskType::AnyColor, 3}};
  Start(level);
  PassMove();
  EXPECT_FALSE(Tasks().openedBribeWindow);
  EXPECT_TRUE(Tasks().GetIsWinState());
  EXPECT_FALSE(Tasks().GetIsLooseState());
}

TEST_F(HazardsTest, WhereSpidersHaveSpunAfterTwoMoves) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"spider . . . . .", ".xx..."},       {"spider acorn jar . . .", ".x...."},
      {"spider jar+net . . . .", ".xxx.."}, {"spider net+lock . . . .", ".x...."},
      {"spider . . . . spider", ".xxxx."},  {"spider crate . net . .", "...x.."},
  };
  for (const auto& [row, after] : cases) {
    // Rock above and below leaves the nets no way but along the row. A spider adds one net a move
    // and passes over a net that is already there, but a crate, or a lock on the netted chip, ends
    // its reach.
    Start(Below("rock rock rock rock rock rock\n" + row + "\nrock rock rock rock rock rock"));
    PassMove();
    PassMove();
    EXPECT_EQ(Row(Cover::Net), after) << row;
  }
}

TEST_F(HazardsTest, OnlyATilesTornNetGivesTheSpidersPause) {
  Start(Lane("spider . . . . ."));
  // The netted tile is part of the coming match, so this move tears a tile's net.
  TileAt({0, 0}).SetNetState(true, false);
  PassMove();
  EXPECT_EQ(Row(Cover::Net), "......");

  Start(SketchLevel(
      ". . . . . .\nacorn+net . . . . .\n. . . . . .\nrock rock rock rock rock rock\nspider . . . . ."));
  PassMove();
  EXPECT_EQ(Row(Cover::Net, 1), "......");
  EXPECT_EQ(Row(Cover::Net), ".x....");
}

TEST_F(HazardsTest, MolesCountOnceAStayAndComeBackUntilTheGoalIsReached) {
  SeasonLevel level = SketchLevel("r+row r . mole . .\n. . r . . .\n. . . . . .\n. . . . . mole");
  level.tasks.Set(TaskType::Mole, 2);
  Start(level);
  // The mole in column 3 is both beside the match and in the path of the line, but the goal drops
  // by one only.
  Swap({2, 1}, {2, 0});
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Mole), 1);
  const std::vector<Mole*> moles = Field().GetBoard().All<Mole>(ROW_BY_ROW);
  ASSERT_EQ(moles.size(), 2u);

  Pitchfork(moles[0]->Coords);
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::Mole), 0);
  EXPECT_EQ(Field().GetTileCount(ItemType::Mole), 1);
  // The match is made in row 0, or in row 3 if the last mole stands in row 0, so that no hit
  // touches it. It leaves because the goal is already at zero.
  PassMove({0, moles[1]->Coords.J == 0 ? 3 : 0});
  EXPECT_EQ(Field().GetTileCount(ItemType::Mole), 0);
}

TEST_F(HazardsTest, TheLevelsSettingsSteerTheMoles) {
  const std::pair<std::string, int> cases[] = {
      {"r g+moledrop r g . .", 1},
      {"r g r+cross g . .", 2},
      {"r+bed g+lock r+worm g+bomb9 r+slab b+moledrop+net", 4},
      {"b . . . . .", -1},
  };
  for (const auto& [row, column] : cases) {
    SeasonLevel level = Below("rock rock rock rock rock mole\n" + row);
    level.tasks.Set(TaskType::Mole, 5);
    MoleInfo& info = level.generator.moleInfo;
    info.active = info.isSuperTileAvailable = true;
    info.weights = {{ColorType::Red, 0.5f}, {ColorType::Green, 0.5f}};
    info.superTiles = {{SuperTileType::Cross, true}};
    info.moleDropWeight = 1;
    Start(level);
    PassMove();
    const std::vector<Mole*> moles = Field().GetBoard().All<Mole>(ROW_BY_ROW);
    // A result of -1 stands for a board that the mole has left for good, having found no chip of a
    // weighted colour.
    EXPECT_EQ(moles.empty() ? -1 : moles[0]->Coords.I, column) << row;
  }
}

}  // namespace
}  // namespace bw
