/*
 * Plays short sketched levels to check butterflies that sit on cabbages: what a hit costs them,
 * where they fly and when the cabbages vanish. Each test makes butterflies the goal, since the
 * cabbages go once that goal is met. A match hits the cabbages beside it and startles the
 * butterfly, while Pitchfork and Plow hit without startling it.
 */
#include "field/items/movers/cabbage.h"
#include "field/items/movers/cabbage_butterfly.h"
#include "support/field_test.h"

namespace bw {
namespace {

class ButterflyTest : public FieldTest {
 protected:
  void StartWithGoal(std::string_view grid, int butterflies) {
    SeasonLevel level = SketchLevel(grid);
    level.tasks[TaskType::CabbageButterfly] = butterflies;
    Start(level);
  }
  // 0 for a vacant cabbage.
  int LivesAt(ItemCoords cell) const {
    const CabbageButterfly* butterfly = Field().GetBoard().Get<Cabbage>(cell)->GetButterfly();
    return butterfly ? butterfly->GetButterflyLevel() : 0;
  }
  int Cabbages() const { return Field().GetTileCount(ItemType::Cabbage); }
};

TEST_F(ButterflyTest, AHitButterflyFliesRoundTheCircuitPastTakenCabbagesAndSpinsCocoons) {
  StartWithGoal(R"(. .                   . . . .                   .
                   . cabbage3+butterfly3 . . . cabbage4+butterfly2 .
                   . .                   . . . .                   .
                   . .                   . . . .+crate1            .
                   . cabbage1            . . . cabbage2            .
                   . .                   . . . .                   .)",
                2);
  PassMove();
  // The startled butterfly drops from 3 lives to 2, passes (5, 1), which is taken, and lands on
  // (5, 4).
  EXPECT_EQ((std::vector{LivesAt({1, 1}), LivesAt({5, 1}), LivesAt({1, 4}), LivesAt({5, 4})}),
            (std::vector{0, 2, 0, 2}));
  // Seven is the eight neighbours of the landing cell (5, 4) less the crated chip.
  EXPECT_EQ(Field().GetBoard().Where<Tile>(ROW_BY_ROW, [](Tile& tile) { return tile.IsOnCocoon(); }).size(),
            7u);
  EXPECT_FALSE(TileAt({5, 3}).IsOnCocoon());
  PassMove();
  EXPECT_EQ(LivesAt({5, 4}), 2);
}

TEST_F(ButterflyTest, ABoostersOwnHitTakesALifeButDoesNotStartle) {
  StartWithGoal(R"(. . . . . .
                   . . . . . .
                   cabbage3 . . . . cabbage2+butterfly3)",
                1);
  Pitchfork({5, 2});
  PassMove();
  // The plow runs down column 5, so the two boosters take the lives from 3 to 2 to 1. The move
  // after each gives a startled butterfly the chance to fly, yet it stays put.
  Plow({5, 0});
  PassMove();
  EXPECT_EQ(LivesAt({5, 2}), 1);

  Pitchfork({5, 2});
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::CabbageButterfly), 0);
  EXPECT_EQ(Cabbages(), 0);
}

TEST_F(ButterflyTest, WithNoFreeCabbageItStays) {
  StartWithGoal(R"(. .                   . .
                   . cabbage2+butterfly2 . .
                   . .                   . .
                   . .                   . .)",
                1);
  PassMove();
  EXPECT_EQ(LivesAt({1, 1}), 1);
  PassMove();
  EXPECT_EQ(Cabbages(), 0);
}

TEST_F(ButterflyTest, TwoButterfliesNeverShareACabbage) {
  StartWithGoal(R"(cabbage3 . . . . .
                   . . . . . .
                   . . . . . .
                   cabbage2+butterfly3 cabbage2+butterfly3 . . . .)",
                2);
  PassMove({0, 2});
  // Both are hit and fall to 2 lives, but one cabbage is free, so just one of the two starting
  // cells ends vacant.
  EXPECT_EQ((std::vector{LivesAt({0, 0}), LivesAt({0, 3}), LivesAt({1, 3})}), (std::vector{2, 2, 0}));
}

TEST_F(ButterflyTest, TheCabbagesGoWhenTheLastButterflyDiesInThePlowsCascade) {
  StartWithGoal(R"(. . . . . cabbage3
                   . . . . . .
                   . . . . . .
                   . . . . . .
                   cabbage2+butterfly1 . . . . .)",
                1);
  // These reds lie clear of the plow's column and match in the cascade after it. The match touches
  // the cabbage under (0, 3), so the butterfly dies without a move being made.
  Paint({0, 3}, ItemType::TileRed);
  Paint({1, 3}, ItemType::TileRed);
  Paint({2, 3}, ItemType::TileRed);
  Plow({4, 0});
  EXPECT_EQ(Cabbages(), 0);
}

}  // namespace
}  // namespace bw
