/*
 * Checks the course of a turn: which swaps count, which stages a step runs through, how chips
 * fall, and when hints, shuffles, wins and boosters come in. Most tests start a small sketched
 * grid, make a swap or use a booster, and look at the chips, the moves left and the input lock
 * once the field is at rest. Some read the log of stages or go frame by frame, as they care about
 * what happens inside the step. A level starts with twenty moves here, so nineteen means that one
 * was paid for.
 */
#include <algorithm>
#include <limits>

#include "engine/scene/node.h"
#include "engine/services.h"
#include "support/field_test.h"

namespace bw {
namespace {

// Two moves are ready: swapping (3,0) with (2,0) lines up three reds in the top row, and swapping
// (3,2) with (3,3) lines up three greens in the bottom row.
constexpr std::string_view PLAIN = R"(r r . r . .
                                      . . . . . .
                                      . . . g . .
                                      . g g . . .)";

// Writes down the reasons that the field hands over, and -1 for the end of a step.
struct StepLog : Tracked {
  // Both callbacks hold a pointer to this log, so it has to stay where it was built while the
  // field may still call it.
  explicit StepLog(FieldController& field) {
    field.OnFieldSettled.Subscribe(this,
                                   [this](ReasonsOfAMess why) { entries.push_back(static_cast<int>(why)); });
    field.OnStepEnded.Subscribe(this, [this] { entries.push_back(-1); });
  }

  std::vector<int> entries;
};

class TurnTest : public FieldTest {
 protected:
  int CountJumping() const {
    const auto tiles = Field().GetBoard().All<Tile>(ROW_BY_ROW);
    return static_cast<int>(std::ranges::count_if(tiles, &Tile::IsJumpAnimPlaying));
  }
};

TEST_F(TurnTest, AMoveRunsEveryStageAndABoosterNone) {
  Start(PLAIN);
  StepLog log(Field());
  Swap({3, 0}, {2, 0});
  // The reasons stand in the order in which they fire, which is not that of their numbers: 17 to
  // 19 come between 3 and 4, for one.
  EXPECT_EQ(log.entries, (std::vector{0, 1, 2, 3, 17, 18, 19, 4, 5, 6, 7, 20, 8, 9, 21, 10, 11, 12, -1}));

  log.entries.clear();
  Pitchfork({5, 0});
  Plow({5, 0});
  // Each booster settles the field for one reason of its own and ends its step, and neither takes
  // a move.
  EXPECT_EQ(log.entries, (std::vector{14, -1, 13, -1}));
  EXPECT_EQ(Tasks().GetCurrentMoves(), 19);
}

TEST_F(TurnTest, TwoTapsSwapNeighboursAndAFruitlessSwapIsFree) {
  Start(PLAIN);
  const std::string before = Chips();
  Swap({0, 0}, {0, 1});
  Tap({3, 0});
  // (2,1) touches (3,0) only at a corner, so the two taps make no swap.
  Tap({2, 1});
  EXPECT_EQ(Chips(), before);
  EXPECT_EQ(Tasks().GetCurrentMoves(), 20);

  // The same chip now goes with its true neighbour, and the swap is made whatever the taps before
  // have left chosen.
  Tap({3, 0});
  Tap({2, 0});
  EXPECT_EQ(Tasks().GetCurrentMoves(), 19);
}

TEST_F(TurnTest, NoSecondSwapGetsInBeforeTheStepHasEnded) {
  Start(PLAIN);
  const StepLog log(Field());
  SwapCells(*game, {3, 0}, {2, 0});
  // The second swap would be a good one, with three greens in the bottom row, so only the lock can
  // keep it out. The limit of 600 rounds ends the loop if the step never does.
  for (int frame = 0; frame < 600 && !std::ranges::count(log.entries, -1); ++frame) {
    EXPECT_TRUE(Field().GetInputLockedState());
    SwapCells(*game, {3, 2}, {3, 3});
  }
  EXPECT_EQ(Tasks().UsedSteps, 1);
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(TurnTest, ChipsFallPastHolesAndWhatIsHeldFast) {
  Start(R"(g      b    y . . .
           b+lock rock # . . .
           r      r    . r . .)");
  Swap({3, 2}, {2, 2});
  // The match empties the bottom row under the first three columns. Green, blue and yellow drop
  // two rows from the top, past the locked blue, the rock and the hole, which all keep their
  // places.
  EXPECT_EQ(Chips(), "...... bX#... gby...");
}

TEST_F(TurnTest, TheSameSeedGivesTheSameGameAtAnyFrameRate) {
  calmFiller = false;
  SeasonLevel level = SketchLevel("? ? ? ? ? ? \n ? ? ? ? ? ? \n ? ? ? ? ? ? \n ? ? ? ? ? ? \n ? ? ? ? ? ?");
  level.generator.defaultWeights.Set(ColorType::Red, 1);
  std::vector<std::string> games;
  for (const int fps : {60, 10, 3}) {
    options.fps = fps;
    StartGame();
    // Seeded again for each game and before the level starts, so that all three games draw the
    // same numbers from the first one on.
    RulesRandom() = Random(7);
    Start(level);
    for (int move = 0; move < 12; ++move) {
      const CellSwap swap = Field().Moves().CheckPossibleMovesUnforced().value();
      Swap(swap.from, swap.to);
    }
    // Twelve moves must really have been made, or the states could agree just because nothing
    // happened.
    ASSERT_EQ(Tasks().UsedSteps, 12);
    games.push_back(FieldState().Dump());
  }
  EXPECT_EQ(games[0], games[1]);
  EXPECT_EQ(games[0], games[2]);
}

TEST_F(TurnTest, TheHintComesAfterFiveSecondsAndThePrescribedOneAfterOne) {
  SeasonLevel level = SketchLevel(PLAIN);
  // Names the two cells of the green move, (3,2) and (3,3).
  level.startHintGroup = {true, 3, 2, 3, 3};
  Start(level);
  game->Wait(1);
  EXPECT_TRUE(TileAt({3, 2}).IsJumpAnimPlaying() && TileAt({3, 3}).IsJumpAnimPlaying());

  // With the prescribed move gone, another is found at once, without a shuffle.
  Swap({3, 2}, {3, 3});
  // Taking the greens lowers columns 1 and 3 by one, so their reds stand in the second row while
  // the red in column 0 stays. A shuffle would have scattered them.
  EXPECT_EQ(Chips(), "r..... .r.r.. ...... ......");
  // Just under five seconds nothing jumps yet, and at 5.2 seconds two tiles do.
  game->Wait(4.8f);
  EXPECT_EQ(CountJumping(), 0);
  game->Wait(0.4f);
  EXPECT_EQ(CountJumping(), 2);
}

TEST_F(TurnTest, TheHintJumpsUpQuicklyAndComesDownAtHalfTheSpeed) {
  options.drawEveryFrame = true;
  StartGame();
  SeasonLevel level = SketchLevel(PLAIN);
  level.startHintGroup = {true, 3, 2, 3, 3};
  Start(level);
  const Node& body = *TileAt({3, 2}).GetNode().Find("Body");
  ASSERT_TRUE(game->WaitUntil([&] { return body.position.y > 0; }, 2));
  // A frame's way up and down, the highest and the lowest point after the first climb.
  float fastestRise = 0;
  float fastestFall = 0;
  float highest = 0;
  float lowest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 60; ++frame) {
    const float last = body.position.y;
    game->Step();
    const float height = body.position.y;
    fastestRise = std::max(fastestRise, height - last);
    fastestFall = std::max(fastestFall, last - height);
    highest = std::max(highest, height);
    // At 1.25 a frame the climb to ten takes eight frames. Leaving out the first ones keeps that
    // climb from passing for the lowest point of a later fall.
    if (frame > 10) lowest = std::min(lowest, height);
  }
  EXPECT_NEAR(fastestRise, 75.0f / 60, 0.01f);
  EXPECT_NEAR(fastestFall, 37.5f / 60, 0.01f);
  EXPECT_GT(highest, 8.5f);
  EXPECT_LE(highest, 10);
  // The body turns upwards again before it touches the ground.
  EXPECT_GT(lowest, 0.5f);
}

TEST_F(TurnTest, AFieldWithoutAMoveIsShuffledForFree) {
  calmFiller = false;
  Start(R"(r g b y
           b y r g
           r g b y
           b y r g+lock)");
  // The grid as drawn offers no move, so one that is there after the start comes from the shuffle,
  // and the full twenty moves show that it cost nothing.
  EXPECT_TRUE(Field().Moves().CheckPossibleMovesUnforced());
  EXPECT_EQ(Tasks().GetCurrentMoves(), 20);
}

TEST_F(TurnTest, OnlyTwoTilesOnOneSpotFailTheOverlapCheck) {
  const struct {
    Vec2 shift;
    // Half a cell to the side is still accepted. A whole cell puts the tile from (0,1) exactly on
    // the one at (1,1), and that fails.
    bool valid;
  } cases[] = {{{0, 0}, true}, {{CELL_SIZE / 2, 0}, true}, {{CELL_SIZE, 0}, false}};
  for (const auto& test : cases) {
    Start(PLAIN);
    TileAt({0, 1}).GetNode().position += test.shift;
    EXPECT_EQ(Field().ValidatePositions(), test.valid) << test.shift.x;
  }
}

TEST_F(TurnTest, AFieldThatNoShuffleHelpsIsLeftToTheBoosters) {
  // Neither grid has room for three in a line, so no order of the chips could give a move. The
  // field must unlock all the same, both after the start and after a booster.
  for (const char* grid : {"r g \n b y", "r+lock2 rock"}) {
    Start(grid);
    EXPECT_FALSE(Field().GetInputLockedState());
    Pitchfork({0, 0});
    EXPECT_FALSE(Field().GetInputLockedState());
  }
}

TEST_F(TurnTest, ARefillOfOneColourDoesNotCascadeForEver) {
  options.fps = 10;
  SeasonLevel level = SketchLevel("r r . r \n . . . . \n . . . .");
  // Every new chip is blue, so the three cells cleared in the top row fill up with a match at
  // once, and so would each refill after that.
  level.generator.defaultWeights = {{ColorType::Blue, 1}};
  Start(level);
  Swap({3, 0}, {2, 0});
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(TurnTest, AWinFiresTheSupertilesThatAreNotRooted) {
  SeasonLevel level = SketchLevel(R"(r r . r . g+row+root1
                                     . . . . . .
                                     . . . . . .
                                     y b+row . . . .)");
  level.tasks = {{TaskType::TileRed, 3}};
  Start(level);
  const StepLog log(Field());
  Swap({3, 0}, {2, 0});
  EXPECT_TRUE(Tasks().GetIsWinState());
  // The blue supertile fires and clears the yellow in its row, while the rooted green one stays on
  // the field.
  EXPECT_EQ(Chips(), ".....G ...... ...... ......");
  EXPECT_EQ(TileAt({5, 0}).GetRootLevel(), 3);
  // The firing belongs to the winning move's step, which ends only once.
  EXPECT_EQ(std::ranges::count(log.entries, -1), 1);
}

TEST_F(TurnTest, ABoosterChoosesByTapAndForgetsTheChosenChip) {
  Start("r r . r rock \n . . . . . \n . . . . .");
  std::vector<BaseItem*> chosen;
  const auto arm = [&] {
    // Serves a single choice, so it is called again before each one.
    Field().PrepareSelectionMode([&](BaseItem* item) { chosen.push_back(item); }, SelectionModList::Hoop);
  };
  Tap({3, 0});
  arm();
  Tap({2, 0});
  arm();
  Tap({4, 0});
  arm();
  // Ending the mode without a tap hands over null.
  Field().EndSelectionMode();
  EXPECT_EQ(chosen, (std::vector<BaseItem*>{&TileAt({2, 0}), Field().GetBaseItem({4, 0}), nullptr}));

  // If the chip at (3,0) were still chosen, this tap would swap it in and complete three reds.
  Tap({2, 0});
  EXPECT_EQ(Tasks().UsedSteps, 0);
}

TEST_F(TurnTest, BoostersThatHitNothingStillEndTheirStep) {
  Start("rock . . . \n rock . . . \n # . . .");
  Pitchfork({0, 0});
  Plow({0, 1});
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(TurnTest, AnItemAddedTwiceToABatchArrivesOnce) {
  Start(PLAIN);
  ItemsMoveController& mover = Field().Mover();
  Tile& tile = TileAt({0, 0});
  int calls = 0;
  mover.Prepare();
  mover.AddItemToMove({&tile, {5, 0}});
  // The later entry for the same tile wins, with its target and its delay: the tile waits 0.3
  // seconds and then goes to column 1, not 5.
  mover.AddItemToMove({&tile, {1, 0}, 0.3f});
  mover.StartMove([&calls] { ++calls; });
  game->Wait(0.25f);
  EXPECT_EQ(tile.GetNode().position.x, 0);
  game->Wait(1);
  EXPECT_EQ(tile.GetNode().position.x, CELL_SIZE);
  EXPECT_EQ(calls, 1);
}

TEST_F(TurnTest, PrizesGoOnlyToTilesThatCanTakeThem) {
  Start("r g+lock b+crate y+worm \n r+bomb9 g+row rock b+snail");
  EXPECT_EQ(Field().GetRandomTilesForSuperTypeUpgrade(3, 0).size(), 2u);
  // Mode 1 finds only the locked tile and mode 2 only the one in the crate, although three are
  // asked for.
  EXPECT_EQ(Field().GetRandomTilesForSuperTypeUpgrade(3, 1), (std::vector<ItemCoords>{{1, 0}}));
  EXPECT_EQ(Field().GetRandomTilesForSuperTypeUpgrade(3, 2), (std::vector<ItemCoords>{{2, 0}}));
  // There is one clear tile, so the second prize finds none.
  Field().UpdateRandomTile(FigureType::Cross);
  Field().UpdateRandomTile(FigureType::Cross);
  // The green row tile was a supertile from the start, so a count of two means that just one prize
  // found a place.
  EXPECT_EQ(std::ranges::count_if(Field().GetBoard().All<Tile>(ROW_BY_ROW), &Tile::IsSuperTile), 2);
}

}  // namespace
}  // namespace bw
