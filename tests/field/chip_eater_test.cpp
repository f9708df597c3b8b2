/*
 * Checks two creatures that move by eating chips, breakers and twisters: the cells a breaker
 * leaves behind, the chips each refuses and how twisters choose. Levels are sketched as text, and
 * extra values are set on single cells before Start builds the field. A twister ends up in the
 * cell of the chip it ate, so its position shows its choice.
 */
#include "field/items/movers/breaked.h"
#include "field/items/movers/tile_breaker.h"
#include "field/items/movers/twister.h"
#include "support/field_test.h"

namespace bw {
namespace {

using ChipEaterTest = FieldTest;

TEST_F(ChipEaterTest, ABreakerLeavesCellsThatHealAfterTwoMoves) {
  SeasonLevel level = SketchLevel(R"(. . . . .
                                     . . . . .
                                     . . . . .
                                     . . . . breaker)");
  // Still water keeps it out of the rows in which the moves are made.
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 2; ++row) level.SetItemValue(CreekValue{}, ItemDataType::Creek, column, row);
  }
  Start(level);
  PassMove();
  EXPECT_EQ(Field().GetBoard().Get<Breaked>({4, 3})->LifeTime, 1);
  const int pointsOfAMove = Tasks().GetPoints();
  for (int move = 2; move <= 4; ++move) {
    PassMove();
    // Old broken cells heal as fast as new ones are left, so the number holds at two. Points grow
    // evenly, so the healing adds none.
    EXPECT_EQ(Field().GetTileCount(ItemType::Breaked), 2);
    EXPECT_EQ(Tasks().GetPoints(), move * pointsOfAMove);
    // LifeTime was 1 after the first move, so the second one clears this cell.
    if (move == 2) {
      EXPECT_NE(KindAt({4, 3}), ItemType::Breaked);
    }
  }
}

TEST_F(ChipEaterTest, WhatTheySpare) {
  SeasonLevel level = SketchLevel(R"(. cross bed1 worm1 worm2 bomb9 lock1 rabbit
                                     . .     .    .     .     .     .     .
                                     . .     .    .     .     .     .     .
                                     ? .     .    .     .     .     .     .)");
  level.SetItemValue(SheepValue{{9}, {true}}, ItemDataType::Sheep, 0, 3);
  Start(level);
  for (int column = 0; column < 8; ++column) {
    // Columns 0 to 2 hold a plain chip, a cross and a bed; a twister refuses the bed as well.
    EXPECT_EQ(TileBreaker::CanJump(TileAt({column, 0})), column < 3) << column;
    EXPECT_EQ(Twister::CanJump(TileAt({column, 0})), column < 2) << column;
  }
  // The sheep in (0, 3) also protects the chip diagonally next to it, but not the one a column
  // further.
  EXPECT_FALSE(TileBreaker::CanJump(TileAt({1, 2})));
  EXPECT_TRUE(TileBreaker::CanJump(TileAt({2, 2})));
}

TEST_F(ChipEaterTest, TwistersFollowTheirTasteAndNeverShareAChip) {
  const auto taste = [](float red, bool TwisterValue::* priority) {
    TwisterValue value;
    value.active = true;
    value.red = red;
    value.isSuperTileAvailable = priority != nullptr;
    if (priority) value.*priority = true;
    return value;
  };
  // The twisters start in columns 4 and 5. In the second case there is one red for the two of
  // them: the first lands on column 0 and the other stays. In the last, the cross priority sends
  // the first to column 1 and leaves the plain red to the second.
  const std::tuple<TwisterValue, const char*, const char*> cases[] = {
      {taste(0, nullptr), "r g+cross g+flower", "rG*.XX"},
      {taste(1, nullptr), "r g+cross g+flower", "XG*..X"},
      {taste(0, &TwisterValue::isSuperlongPriority), "r g+cross g+flower", "rGX..X"},
      {taste(1, &TwisterValue::isCrossPriority), "r r+cross g", "XXg..."},
  };
  for (const auto& [value, chips, after] : cases) {
    SeasonLevel level = SketchLevel(std::string(". . . . . .\n. . . . . .\n") + chips + " . ? ?");
    for (const int column : {4, 5}) level.SetItemValue(value, ItemDataType::Twister, column, 2);
    Start(level);
    const Ref<BaseItem> first = Field().GetBaseItem({4, 2});
    PassMove();
    EXPECT_TRUE(Chips().ends_with(after)) << Chips() << " should end with " << after;
    if (value.isCrossPriority) {
      EXPECT_EQ(first->Coords, (ItemCoords{1, 2}));
    }
  }
}

}  // namespace
}  // namespace bw
