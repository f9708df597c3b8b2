/*
 * Checks how a level becomes a playable field and how it is refilled after a move: colours, holes,
 * drops with their limits, and levels with bad entries. The tests of drops alter the generator
 * settings of a sketched level, start it and count what each move lets in. The last two look at
 * tools on their own: path distances on a finished board and the weighted choice of a key.
 */
#include <algorithm>

#include "engine/scene/node.h"
#include "field/field_tools.h"
#include "field/generation/field_generator.h"
#include "field/items/movers/crow.h"
#include "support/field_test.h"

namespace bw {
namespace {

constexpr std::string_view FILLER = ". . . . . \n . . . . . \n . . . . . \n . . . . .";

class GenerationTest : public FieldTest {
 protected:
  int CountDrops(DropItemType kind) const {
    return Field().FieldGenerator->Refill().CountDropItemsOnField(kind);
  }
  // Takes the worms out of the top row, where the next move would hit them, by moving them to the bottom one.
  void SinkWorms() const {
    // The worms stay on the field, so CountDrops still includes them. The bottom row must have
    // room for those taken down.
    for (int column = 0; column < 4; ++column) {
      if (!TileAt({column, 0}).IsWithWorm()) continue;
      TileAt({column, 0}).SetUpperLayerState(0);
      int free = 0;
      while (TileAt({free, 3}).IsWithWorm()) ++free;
      TileAt({free, 3}).SetUpperLayerState(1);
    }
  }
};

TEST_F(GenerationTest, OpenCellsStartWithoutAMatchInTheLevelsColoursAndCentred) {
  std::string grid;
  for (int row = 0; row < 7; ++row) grid += "? ? ? ? ? ?\n";
  SeasonLevel level = SketchLevel(grid);
  // Red has 9 parts in 12, so a careless fill would often hold a ready match; five fills are
  // checked because the colours are random.
  level.generator.defaultWeights = {{ColorType::Red, 9},
                                    {ColorType::Green, 1},
                                    {ColorType::Blue, 1},
                                    {ColorType::Yellow, 1},
                                    {ColorType::White, 0}};
  for (int run = 0; run < 5; ++run) {
    Start(level);
    EXPECT_EQ(Chips().find('.'), std::string::npos);
    EXPECT_FALSE(Field().Matches().CalculateField().IsHasCombos());
    EXPECT_EQ(Tasks().GetPoints(), 0);
  }
  EXPECT_EQ(Field().GetTileCount(ItemType::Hole), 64 - 6 * 7);
  EXPECT_NEAR(Field().WorldPositionOf({0, 0}).x, -Field().WorldPositionOf({5, 0}).x, 0.01f);
}

TEST_F(GenerationTest, AFaultyLevelIsBuiltAsFarAsItIsSound) {
  SeasonLevel level = SketchLevel(R"(r+rock #+rock .  .
                                     .      .      .  .
                                     .      .      .  .+beet)");
  // The edits break one part each: a hint beyond the board, an unknown colour and a grade that is
  // not a number. The field has to come up all the same, with its chips in place.
  level.startHintGroup = {true, 7, 7, 8, 7};
  level.items[2][0].At(ItemDataType::Tile).Set("color", "Mauve");
  level.items[3][0].Set(ItemDataType::UpperLock, ValueDictionary::From(GradeValue{}));
  level.items[3][0].At(ItemDataType::UpperLock).Set("grade", "strong");
  level.generator.dropCount = level.generator.max = {{DropItemType::BugRed, 3}};
  Start(level);
  EXPECT_EQ(Chips(), "X#.. .... ....");
  EXPECT_EQ(Field().GetBoard().SubstrateBack({3, 2}), nullptr);
  PassMove({0, 2});
  EXPECT_EQ(CountDrops(DropItemType::BugRed), 0);
}

TEST_F(GenerationTest, FaultyCreaturesAreLeftOutAndTheRestStillAct) {
  SeasonLevel level = SketchLevel(R"(. . . .
                                     . . . .
                                     cabbage2+butterfly1 locust1 bee1 crow)");
  for (int column = 0;
       const auto entry : {ItemDataType::CabbageButterfly, ItemDataType::Locust, ItemDataType::Bee})
    level.items[column++][2].At(entry).Set("grade", "many");
  Start(level);
  EXPECT_EQ(Field().GetBoard().Riders<MovingItem>().size(), 0u);
  const Crow* crow = Field().GetBoard().Get<Crow>({3, 2});
  Pitchfork({3, 2});
  PassMove();
  PassMove();
  // The Pitchfork hit the crow; that it is not stunned after the moves shows its turn still runs
  // beside the faulty creatures.
  EXPECT_FALSE(crow->IsStunned());
}

TEST_F(GenerationTest, DropsKeepToTheirAllowanceTheirLimitAndTheirCountdown) {
  SeasonLevel level = SketchLevel(FILLER);
  level.generator.dropCount = {{DropItemType::UpperItem1, 2}};
  level.generator.max = {{DropItemType::UpperItem1, 3}};
  level.generator.steep = {{DropItemType::UpperItem1, 3}};
  Start(level);
  // Two may drop on a move, so the second move adds just one before the limit of 3. Three moves
  // later the steep of 3 brings one more, past the limit.
  for (const int expected : {2, 3, 3, 3, 4}) {
    PassMove();
    EXPECT_EQ(CountDrops(DropItemType::UpperItem1), expected);
    SinkWorms();
  }

  level.tasks = {{TaskType::UpperItem1, 1}};
  level.generator.dropCount = {{DropItemType::UpperItem1, 1}};
  Start(level);
  for (int move = 0; move < 2; ++move) {
    PassMove();
    EXPECT_EQ(CountDrops(DropItemType::UpperItem1), 1) << "the goal needs no more";
    SinkWorms();
  }
}

TEST_F(GenerationTest, ADropWaitsForAColumnThatTakesIt) {
  SeasonLevel level = SketchLevel(FILLER);
  level.generator.dropCount = level.generator.max = {{DropItemType::BugBlue, 1}};
  level.generator.bombs = {{DropItemType::BugBlue, 7}};
  level.generator.columns.resize(5);
  level.generator.columns[4].available = {DropItemType::BugBlue};
  level.generator.columns[0].weights = {{ColorType::Green, 1}};
  Start(level);
  // Column 4 alone takes the bug, and this move does not refill it, so the bug waits. The green at
  // (0, 0) comes from the weights of column 0.
  PassMove();
  EXPECT_EQ(Chips(), "g.... ..... ..... .....");

  // Takes a chip out of column 4. The one that enters at the top is the bug, with the 7 steps set
  // for it.
  Pitchfork({4, 2});
  EXPECT_EQ(KindAt({4, 0}), ItemType::TileBlue);
  EXPECT_EQ(TileAt({4, 0}).GetExplosiveSteps(), 7);
}

TEST_F(GenerationTest, ALevelOfHolesAroundOneCornerIsPlayable) {
  Start(FieldGenerator::GenerateFieldForTest(SketchLevel(FILLER)));
  // A row is 8 cells and a space, so 5 * 9 skips five rows. The swap below puts the r of (6, 6)
  // between the two in row 5.
  EXPECT_EQ(Chips().substr(5 * 9), "#####rgr #####brY #####...");
  Swap({6, 6}, {6, 5});
  EXPECT_EQ(Tasks().GetPoints(), 300);
  EXPECT_EQ(Tasks().GetCurrentMoves(), 7);
}

TEST_F(GenerationTest, DistancesGoRoundRocksAndHoles) {
  Start(". rock . # . \n . . . # . \n . . . # .");
  const CellGrid<int> path = FieldTools::GetSpreadPath(Field().GetBoard(), {{0, 0}});
  // The way leads down, right, right and up, four steps with no diagonals. A rock is told apart
  // from a cell that merely lies behind the holes.
  EXPECT_EQ((path[{2, 0}]), 4);
  EXPECT_EQ((path[{1, 0}]), FieldTools::BLOCKED);
  EXPECT_EQ((path[{4, 0}]), FieldTools::UNREACHED);
}

TEST(WeightedRandomTest, LeavesOutZeroWeightsAndGivesABoundaryToTheEarlierKey) {
  const WeightedRandom<ColorType> colors(
      ColorWeight{{ColorType::Red, 0}, {ColorType::Blue, 1}, {ColorType::Green, 3}});
  // The weights add up in order, Blue to 1 and Green to 4. Red has no share, so 0 already falls to
  // Blue, and past 4 there is no key.
  EXPECT_EQ(colors.KeyAt(0), ColorType::Blue);
  EXPECT_EQ(colors.KeyAt(1), ColorType::Blue);
  EXPECT_EQ(colors.KeyAt(4), ColorType::Green);
  EXPECT_EQ(colors.KeyAt(4.1f), std::nullopt);
}

}  // namespace
}  // namespace bw
