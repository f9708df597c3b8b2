/*
 * Checks how creeks and sheep carry chips, with whatever rides on them, from cell to cell when a
 * move is made. A test sketches a grid, lays creek or sheep values over it, and only then starts
 * the level, since the values belong to the level data that Start takes. It then passes moves and
 * compares the chips with the places worked out by hand. Cells are written as column and row, both
 * from zero, and the chips are read back row by row from the top.
 */
#include "engine/scene/node.h"
#include "field/items/movers/sheep.h"
#include "support/field_test.h"

namespace bw {
namespace {

using enum CreekDirection;

void Lay(SeasonLevel& level, ItemCoords cell, CreekValue creek) {
  level.SetItemValue(creek, ItemDataType::Creek, cell.I, cell.J);
}

// Two by two, clockwise.
void LayLoop(SeasonLevel& level, ItemCoords corner, int group, int step) {
  // Each cell's direction points at the next one, so the four close into a ring: right from the
  // corner, down, left, and up to the corner again. A chip is back where it started after four
  // steps.
  Lay(level, corner, {CreekTile::UpLeft, Right, group, step});
  Lay(level, corner + ItemCoords{1, 0}, {CreekTile::UpRight, Down, group, step});
  Lay(level, corner + ItemCoords{1, 1}, {CreekTile::DownRight, Left, group, step});
  Lay(level, corner + ItemCoords{0, 1}, {CreekTile::DownLeft, Up, group, step});
}

using CreekTest = FieldTest;

// The first loop asks for no step and the second for three, yet both turn by three. Red in the
// first loop goes from (0,2) through (1,2) and (1,3) to (0,3), while green ends at (0,2) and blue
// at (1,2), which gives "gb" above "r.".
TEST_F(CreekTest, AllCreeksTurnByTheLargestStep) {
  SeasonLevel level = SketchLevel(R"(. . . . .
                                     . . . . .
                                     r g . b g
                                     . b . . r)");
  LayLoop(level, {0, 2}, 1, 0);
  LayLoop(level, {3, 2}, 2, 3);
  Start(level);
  PassMove();
  EXPECT_EQ(Chips(), "..... ..... gb.gr r..b.");
}

// Two billion still fits an int, and it is a whole number of rounds in a ring of four. Only the
// unlocked input is checked, so the test is about the step coming to an end and not about where
// the chips stop.
TEST_F(CreekTest, AnAbsurdStepDoesNotHoldTheField) {
  SeasonLevel level = SketchLevel(R"(. . . . .
                                     . . . . .
                                     r g . . .
                                     . b . . .)");
  LayLoop(level, {0, 2}, 1, 2'000'000'000);
  Start(level);
  PassMove();
  EXPECT_FALSE(Field().GetInputLockedState());
}

TEST_F(CreekTest, APortalPassesAnItemAndItsRider) {
  // Without its exit, an entry leads to the creek's first cell.
  for (const CreekPortalType exit : {CreekPortalType::Out, CreekPortalType::None}) {
    SeasonLevel level = SketchLevel(R"(. . .                . .
                                       . . .                . .
                                       r g b+locust1+lock1 . .)");
    // The stream runs right through three cells in one row, with the entry at its last cell. One
    // step takes blue from column 2 to column 0 and shifts red and green one to the right: "rgb"
    // becomes "brg".
    Lay(level, {0, 2}, {CreekTile::Horizontal, Right, 1, 1, exit});
    Lay(level, {1, 2}, {CreekTile::Horizontal, Right, 1, 1});
    Lay(level, {2, 2}, {CreekTile::Horizontal, Right, 1, 1, CreekPortalType::In});
    Start(level);
    PassMove();
    EXPECT_EQ(Chips(), "..... ..... brg..");
    const MovingItem* locust = Field().GetBoard().GetRider(ItemType::Locust, {0, 2});
    ASSERT_NE(locust, nullptr);
    // The rider has to be drawn at the new cell as well as being listed there by the board.
    EXPECT_TRUE(locust->GetNode().position == BaseItem::GetLocalPosition({0, 2}));
    // A second move shows that the stream goes on working after a passage: green now stands on the
    // entry and comes out first, giving "gbr".
    PassMove();
    EXPECT_EQ(Chips(), "..... ..... gbr..");
  }
}

TEST_F(CreekTest, AnItemDivesAsACopyAndComesOutOfTheExitWithinItsCell) {
  // The copy keeps pace with the item as it is drawn.
  options.drawEveryFrame = true;
  // The game is started again because the options were changed after the fixture had set itself
  // up.
  StartGame();
  SeasonLevel level = SketchLevel(R"(. . .                . .
                                     . . .                . .
                                     r g b+locust1+lock1 . .)");
  Lay(level, {0, 2}, {CreekTile::Horizontal, Right, 1, 1, CreekPortalType::Out});
  Lay(level, {1, 2}, {CreekTile::Horizontal, Right, 1, 1});
  Lay(level, {2, 2}, {CreekTile::Horizontal, Right, 1, 1, CreekPortalType::In});
  Start(level);
  Node& diver = TileAt({2, 2}).GetNode();
  // The diver's usual parent is kept, since leaving it marks the start of the dive and coming back
  // to it marks the end.
  Node& layer = *diver.Parent();
  // Gives the node two levels up if it carries a mask, and null otherwise. It can be asked only
  // about a node that has a grandparent.
  const auto inMask = [](const Node& node) {
    const Node* mask = node.Parent()->Parent();
    return mask->mask ? mask : nullptr;
  };
  // Yellows in columns 0, 1 and 3 with an orange in column 2 make a match when the last two change
  // places. The move is made by hand here because the test has to look at the field in the middle
  // of the step.
  for (const int column : {0, 1, 3}) Paint({column, 0}, ItemType::TileYellow);
  Paint({2, 0}, ItemType::TileOrange);
  SwapCells(*game, {3, 0}, {2, 0});
  ASSERT_TRUE(game->WaitUntil([&] { return diver.Parent() != &layer; }, 30));

  // The item sets off from the exit's mouth, left of the field, and shows only within the exit's cell.
  const Node* exit = inMask(diver);
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->position == BaseItem::GetLocalPosition({0, 2}));
  EXPECT_LT(diver.position.x, 0);
  const MovingItem* locust = Field().GetBoard().GetRider(ItemType::Locust, {0, 2});
  ASSERT_NE(locust, nullptr);
  ASSERT_NE(inMask(locust->GetNode()), nullptr);
  EXPECT_TRUE(inMask(locust->GetNode())->position == exit->position);
  // Its copy slides out of the entry's cell, towards the mouth on its right.
  const Node* copy = layer.Find("Creek mask (2,2)/" + diver.Name() + " copy");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(inMask(*copy)->position == BaseItem::GetLocalPosition({2, 2}));
  // Two readings a tenth of a second apart show that the copy really moves to the right and is not
  // just parked in the mask.
  const float setOff = copy->position.x;
  game->Wait(0.1f);
  EXPECT_GT(copy->position.x, setOff);

  // Once the field is at rest, the item belongs to its old layer again and both masks are gone.
  // The pointers to the exit and the copy are therefore not used below this point.
  Rest();
  EXPECT_EQ(diver.Parent(), &layer);
  EXPECT_TRUE(diver.position == BaseItem::GetLocalPosition({0, 2}));
  EXPECT_EQ(layer.Find("Creek mask (2,2)"), nullptr);
  EXPECT_EQ(layer.Find("Creek mask (0,2)"), nullptr);
}

// Every creek here asks for one step, so any of them that was wrongly taken for a whole ring would
// change the chips. The hole sits at (4,3), in the second loop, and the last stream points down
// out of the bottom row.
TEST_F(CreekTest, BrokenAndBlockedRingsStandStill) {
  SeasonLevel level = SketchLevel(R"(. . . . . . . .
                                     . . . . . . . .
                                     r g b . r g . b
                                     . b . . # b . r)");
  // A stream that feeds a loop and never comes back; a loop with a hole; an arrow off the field.
  LayLoop(level, {1, 2}, 1, 1);
  Lay(level, {0, 2}, {CreekTile::Horizontal, Right, 1, 1});
  LayLoop(level, {4, 2}, 2, 1);
  Lay(level, {7, 2}, {CreekTile::Vertical, Down, 3, 1});
  Lay(level, {7, 3}, {CreekTile::Vertical, Down, 3, 1});
  Start(level);
  const std::string before = Chips();
  PassMove();
  EXPECT_EQ(Chips(), before);
}

// Sets sheep on a sketched field. A sheep's value holds a list of counts and a list of directions
// of the same length, where true turns the ring of cells around it clockwise by one cell.
class SheepTest : public FieldTest {
 protected:
  // The rules are written into the level before it starts, and each cell named in the flock is a
  // question mark in the grid.
  void StartWithSheep(std::string_view grid, const std::vector<std::pair<ItemCoords, SheepValue>>& flock) {
    SeasonLevel level = SketchLevel(grid);
    for (const auto& [cell, rules] : flock) level.SetItemValue(rules, ItemDataType::Sheep, cell.I, cell.J);
    Start(level);
  }

  // The sheep at (1,3) has red at the upper left corner of its ring, so a clockwise turn takes red
  // from column 0 to column 1 and the opposite turn takes it back.
  static constexpr std::string_view PASTURE = R"(. . . . .
                                                 . . . . .
                                                 r . . . .
                                                 . ? . . .
                                                 . . . . .)";
};

TEST_F(SheepTest, FollowsItsProgrammeAndStartsOver) {
  StartWithSheep(PASTURE, {{{1, 3}, {{2, 0, 3}, {true, true, false}}}});
  const Tile& red = TileAt({0, 2});
  // The count of two turns red to column 1 in the second move. The zero is skipped without using
  // up a move, so the count of three runs through moves three to five and turns red back in the
  // fifth. Then the programme starts again with two, and red moves in the seventh.
  for (const int column : {0, 1, 1, 1, 0, 0, 1}) {
    PassMove();
    EXPECT_EQ(red.Coords, (ItemCoords{column, 2})) << "after move " << Tasks().UsedSteps;
  }
}

// With a count of one the sheep would turn in the very first move. Two hits before it hold the
// turn back by one move, not by two, so red stays for the first move and goes on in the second.
TEST_F(SheepTest, HitsCostItOneCount) {
  StartWithSheep(PASTURE, {{{1, 3}, {{1}, {true}}}});
  Pitchfork({1, 3});
  Pitchfork({1, 3});
  PassMove();
  EXPECT_EQ(KindAt({0, 2}), ItemType::TileRed);
  PassMove();
  EXPECT_EQ(KindAt({1, 2}), ItemType::TileRed);
}

TEST_F(SheepTest, TheMatchThatItMakesDoesNotStunItAtAnyFrameRate) {
  for (const int fps : {4, 60}) {
    options.fps = fps;
    StartGame();
    StartWithSheep(R"(. . . . .
                      . . . . .
                      . . . . .
                      r r . r .
                      r ? . . .
                      . . . . .)",
                   {{{1, 4}, {{1, 5}, {true, true}}}});
    // The clockwise turn lifts the red at (0,4) to (0,3) and pushes the other two along to columns
    // 1 and 2. With the red waiting in column 3 they make four in a row right beside the sheep.
    PassMove();
    EXPECT_EQ(Chips().find('r'), std::string::npos);
    PassMove();
    // The next count is five, and the second move takes one off it. Had the match beside the sheep
    // counted as a hit, five would be left.
    EXPECT_EQ(Field().GetBoard().Get<Sheep>({1, 4})->GetStepsLeft(), 4) << fps;
  }
}

// The rings share column 2. The left sheep takes red from (1,2) to (2,2), and the right one takes
// it on to (3,2) in the same move. If the right one turned first, red would stop in column 2.
TEST_F(SheepTest, OverlappingRingsPassAnItemAndItsRiderOnTwice) {
  StartWithSheep(R"(. .                . . .
                    . .                . . .
                    . r+locust1+lock1 . . .
                    . ?                . ? .
                    . .                . . .)",
                 {{{1, 3}, {{1}, {true}}}, {{3, 3}, {{1}, {true}}}});
  PassMove();
  EXPECT_EQ(KindAt({3, 2}), ItemType::TileRed);
  EXPECT_NE(Field().GetBoard().GetRider(ItemType::Locust, {3, 2}), nullptr);
}

TEST_F(SheepTest, NothingTurnsAtTheEdgeBesideAHoleOrWithoutAProgramme) {
  // The first ring reaches past the left edge, the second has the hole at (4,2), and the third
  // programme holds nothing but a zero. The first two would have turned in both moves, as their
  // count is one.
  StartWithSheep(R"(. . . . . . . .
                    . . . . . . . .
                    r . g . # b . .
                    ? . . ? . . ? .
                    . . . . . . . .)",
                 {{{0, 3}, {{1}, {true}}}, {{3, 3}, {{1}, {true}}}, {{6, 3}, {{0}, {true}}}});
  const std::string before = Chips();
  PassMove();
  PassMove();
  EXPECT_EQ(Chips(), before);
}

}  // namespace
}  // namespace bw
