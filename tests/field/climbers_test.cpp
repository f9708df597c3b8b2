/*
 * Checks the creatures that climb the board, snails and rabbits, and the lairs that release them.
 * Pass makes its matches to the right of the scene, so what changes in FirstColumn after it comes
 * from the creatures. A snail that starts a move with nowhere left to climb brings an offer to pay
 * it off, and refusing loses the level; a rabbit at the top runs away instead. Lairs release by
 * their own counter, within what goals and limits allow.
 */
#include "engine/scene/node.h"
#include "field/items/spawners/snail_lair.h"
#include "progress/user_data_holder.h"
#include "support/field_test.h"

namespace bw {
namespace {

class ClimbersTest : public FieldTest {
 protected:
  // Moves are made to the right of the first two columns, which hold the scene.
  void Pass(int moves = 1) {
    for (int n = 0; n < moves; ++n) PassMove({2, 0});
  }

  // The first column, top down: S for a snail, R for a rabbit, "." for a chip, "#" for a hole, X for the
  // rest.
  std::string FirstColumn() const {
    std::string text;
    for (int row = 0; row < Field().GetLevel().rows; ++row) {
      const Tile* tile = Field().GetBoard().Get<Tile>({0, row});
      text += !tile                  ? (KindAt({0, row}) == ItemType::Hole ? '#' : 'X')
              : tile->IsTileSnail()  ? 'S'
              : tile->IsTileRabbit() ? 'R'
                                     : '.';
    }
    return text;
  }

  int Count(bool (Tile::*isCreature)() const) const {
    return static_cast<int>(std::ranges::count_if(Field().GetBoard().All<Tile>(ROW_BY_ROW), isCreature));
  }

  static SeasonLevel WithFirstColumn(std::initializer_list<std::string_view> cells) {
    std::string grid;
    for (const std::string_view cell : cells) grid += std::string(cell) + " . . . . . .\n";
    return SketchLevel(grid);
  }

  // Lairs under the bottom cells of the first columns.
  static SeasonLevel WithLairs(ItemDataType kind, int lairs, LairValue settings) {
    // The bottom chip of the first column is red while the lairs release green, so a released
    // creature shows by its colour.
    SeasonLevel level = WithFirstColumn({".", ".", ".", ".", ".", ".", ".", "r"});
    settings.green = 1;
    for (int column = 0; column < lairs; ++column) level.SetItemValue(settings, kind, column, 7);
    return level;
  }
};

TEST_F(ClimbersTest, WhereAMoveLeavesAClimber) {
  // Climbers go past cells they can't enter: in the third case the snail skips rock and lock, from
  // row 3 to row 0. An acorn with a free cell above it lets both kinds by, the snail trading
  // places and the rabbit leaping over; as the top cell it ends the climb. A net holds a climber
  // fast, and a locked snail in the top row brings no offer.
  const struct {
    std::initializer_list<std::string_view> column;
    std::string_view after;
    bool offer = false;
  } cases[] = {
      {{".", ".", "r+snail", "g+snail"}, ".SS."},     {{"rock", "r+snail", "g+snail", "."}, "XSS."},
      {{".", "rock", "lock", "r+snail"}, "SX.."},     {{".", ".", "r+snail+net", "."}, "..S."},
      {{"r+snail+lock", ".", ".", "."}, "S..."},      {{"#", "#", "r+snail", "."}, "##S.", true},
      {{"#", "acorn", "r+snail", "."}, "#XS.", true}, {{"#", "jar", "r+snail", "."}, "#SX."},
      {{".", "acorn", "r+snail", "."}, ".SX."},       {{"#", "acorn", "r+rabbit", "."}, "#XR."},
      {{".", "acorn", "r+rabbit", "."}, "RX.."},      {{".", ".", "r+rabbit", "g+rabbit"}, ".RR."},
      {{".", "rock", "crate", "r+rabbit"}, "RX.."},   {{"#", "#", "r+rabbit", "."}, "##.."},
      {{"rock", "r+rabbit", ".", "."}, "XR.."},       {{"r+rabbit+net", ".", ".", "."}, "R..."},
  };
  for (const auto& test : cases) {
    Start(WithFirstColumn(test.column));
    Pass();
    EXPECT_EQ(FirstColumn(), test.after);
    EXPECT_EQ(Tasks().openedBribeWindow, test.offer) << test.after;
  }
}

TEST_F(ClimbersTest, ASnailFromTheThirdRowBringsTheOfferAfterThreeMovesAndCountsWhenPaidOff) {
  SeasonLevel level = WithFirstColumn({".", ".", "r+snail", "."});
  level.tasks = {{TaskType::SnailAll, 5}, {TaskType::SnailRed, 5}};
  Start(level);
  Pass(2);
  // Two moves take it from row 2 to row 0; the offer waits for a move that starts with the snail
  // already there.
  EXPECT_EQ(FirstColumn(), "S...");
  EXPECT_FALSE(Tasks().openedBribeWindow);
  Pass();
  ASSERT_TRUE(Tasks().openedBribeWindow);

  UserDataHolder::CoinsCheat();
  game->Settle();
  game->Tap("Buy");
  game->Wait(1);
  Rest();
  EXPECT_EQ(FirstColumn(), "....");
  // A red snail counts for its colour and for the total.
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::SnailAll), 4);
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::SnailRed), 4);
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(ClimbersTest, SnailsSoundTheirClimbOnceForEachRowAndRabbitsOnceInAll) {
  const auto swapsOfAMove = [this](std::string_view grid) {
    Start(grid);
    game->TakeSounds();
    Pass();
    return std::ranges::count_if(game->TakeSounds(),
                                 [](const std::string& path) { return path.ends_with("/effects/swap.ogg"); });
  };
  const std::string_view ABOVE = ". . . . . .\n. . . . . .\n";
  // The base count includes what the move itself plays, so the other cases are compared with it,
  // not with a fixed number.
  const long oneRow = swapsOfAMove(std::string(ABOVE) + "r+snail g+snail . . . .\n. . . . . .");
  EXPECT_EQ(swapsOfAMove(std::string(ABOVE) + "r+snail . . . . .\n. g+snail . . . ."), oneRow + 1);
  EXPECT_EQ(swapsOfAMove(std::string(ABOVE) + "r+rabbit . . . . .\n. g+rabbit . . . ."), oneRow);
}

TEST_F(ClimbersTest, ASnailLairLiftsItsLeafForHalfTheFramesAndPutsItBack) {
  LairValue settings;
  settings.steep = 3;
  Start(WithLairs(ItemDataType::SnailLair, 1, settings));
  auto& lair = *Field().GetBoard().Get<SnailLair>({0, 7}, ItemLayerType::Back);
  // The leaf is drawn over the chips, away from the lair's own node.
  const Node& leaf = *Field().GetNode().Find("Leaf");
  const Vec2 restPosition = leaf.position;
  const float restRotation = leaf.rotation;
  // Set by hand to the lair's steep of 3, as though a move had destroyed that many chips, so the
  // check passes without a move.
  Field().TilesDestroyedInTurn = 3;
  ASSERT_TRUE(lair.CheckSpawn(0));
  lair.SpawnSnailAtLair();
  EXPECT_TRUE(TileAt({0, 7}).IsTileSnail());
  Vec2 farthest = restPosition;
  float mostTurned = restRotation;
  for (int frame = 0; frame < 40; ++frame) {
    farthest = {std::max(farthest.x, leaf.position.x), std::max(farthest.y, leaf.position.y)};
    mostTurned = std::min(mostTurned, leaf.rotation);
    game->Step();
  }
  EXPECT_EQ(farthest, (restPosition + Vec2{30, 30}));
  EXPECT_EQ(mostTurned, restRotation - 90);
  EXPECT_EQ(leaf.position, restPosition);
  EXPECT_EQ(leaf.rotation, restRotation);
}

TEST_F(ClimbersTest, ARefusedSnailLosesTheLevelAndNoLaterStageRuns) {
  Start(WithFirstColumn({"r+snail", ".", ".", "g+rabbit"}));
  Pass();
  game->Settle();
  game->Tap("Close");
  game->Wait(2);
  EXPECT_TRUE(Tasks().GetIsLooseState());
  // The rabbit still stands in row 3; it would have climbed had the turn gone on after the
  // refusal.
  EXPECT_EQ(FirstColumn(), "S..R");
}

TEST_F(ClimbersTest, AWinningMoveBringsNoOffer) {
  SeasonLevel level = WithFirstColumn({"r+snail", ".", "."});
  // The move's own match of three meets this goal, and the win comes before the snail waiting at
  // the top.
  level.tasks = {{TaskType::AnyColor, 3}};
  Start(level);
  Pass();
  EXPECT_FALSE(Tasks().openedBribeWindow);
  EXPECT_TRUE(Tasks().GetIsWinState());
}

TEST_F(ClimbersTest, ASnailLairCountsChipsEvenInMovesModeAndRunsOut) {
  LairValue settings;
  settings.count = 2;
  settings.steep = 5;
  settings.movesMode = true;
  SeasonLevel level = WithLairs(ItemDataType::SnailLair, 1, settings);
  level.tasks.Set(TaskType::TileRed, 5);
  Start(level);
  Pass(2);
  // Each move destroys three chips, so the second brings the count to 6 and past the steep of 5.
  // Counted in moves, the lair would still be waiting.
  EXPECT_EQ(FirstColumn(), ".......S");
  EXPECT_EQ(KindAt({0, 7}), ItemType::TileGreen);
  // The red chip that the snail replaced counts toward its goal.
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::TileRed), 4);
  Pass(4);
  // The first snail has climbed four rows from row 7. The second came out on the fourth move and
  // has climbed two. The sixth move would bring a third, but the lair's count of 2 is used up.
  EXPECT_EQ(FirstColumn(), "...S.S..");
}

TEST_F(ClimbersTest, SnailLairsThatAreReadyTogetherMayPassTheLimit) {
  SeasonLevel level = WithLairs(ItemDataType::SnailLair, 2, {});
  level.generator.maxSnails = 1;
  Start(level);
  Pass(3);
  // Both lairs come due on the same move, and the release of one does not hold back the other.
  EXPECT_EQ(Count(&Tile::IsTileSnail), 2);
}

TEST_F(ClimbersTest, ACaughtRabbitCountsAndARunawayDoesNot) {
  SeasonLevel level = WithFirstColumn({".", "r+rabbit", ".", ".", "g+rabbit"});
  level.tasks = {{TaskType::RabbitAll, 5}};
  Start(level);
  Pass(2);
  EXPECT_EQ(FirstColumn(), "..R..");
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::RabbitAll), 5);
  Pitchfork({0, 2});
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::RabbitAll), 4);
}

TEST_F(ClimbersTest, RabbitLairsFillTheRoomThatTheGoalsAndTheLimitLeave) {
  // Two lairs are ready in each case. None releases without a rabbit goal, one does for a goal of
  // 1, and both do for one red and one green, although they give green alone. A maxRabbits of 0
  // does not hold back what the goals need, while 1 keeps a goal of 9 to one rabbit.
  const struct {
    TaskCount goals;
    int maxRabbits;
    int released;
  } cases[] = {
      {{{TaskType::Hose, 9}}, 0, 0},
      {{{TaskType::RabbitAll, 1}}, 0, 1},
      {{{TaskType::RabbitRed, 1}, {TaskType::RabbitGreen, 1}}, 0, 2},
      {{{TaskType::RabbitAll, 9}}, 1, 1},
  };
  options.fps = 4;
  LairValue settings;
  settings.steep = 3;
  settings.movesMode = true;
  for (const auto& test : cases) {
    SeasonLevel level = WithLairs(ItemDataType::RabbitLair, 2, settings);
    level.tasks = test.goals;
    level.generator.maxRabbits = test.maxRabbits;
    Start(level);
    Pass(2);
    EXPECT_EQ(Count(&Tile::IsTileRabbit), 0);
    Pass();
    EXPECT_EQ(Count(&Tile::IsTileRabbit), test.released);
    EXPECT_TRUE(TileAt({0, 7}).GetNode().IsActive());
  }
}

}  // namespace
}  // namespace bw
