/*
 * Checks what hits do to a cell: how lines spread, in which order covers come off, what a match
 * does to its neighbours, and how roots and pooled tiles end up. Boards are sketched so that one
 * swap or Pitchfork sets off the chain under test. Chips() then gives the result as text, row by
 * row.
 */
#include "field/tile_pool_controller.h"
#include "support/field_test.h"

namespace bw {
namespace {

using DestructionTest = FieldTest;

TEST_F(DestructionTest, ALineSetsOffTheSupertilesOnItAndStopsAtARock) {
  Start(R"(.     . . . b        .    .
           r+row r . r g+column rock y
           .     . . . b        .    .
           .     . . . y        .    .)");
  Swap({3, 1}, {2, 1});
  // The row line sets off the column at (4, 1), which clears the b and y chips of column 4. The
  // rock at (5, 1) stops the line, so the y behind it is left.
  EXPECT_EQ(Chips(), "....... .....Xy ....... .......");
}

TEST_F(DestructionTest, ALineThroughAFlowerTakesOneWholeColour) {
  Start(R"(r r . r r w+row
           . . r . . .
           . . . . . .
           o . . . . .)");
  Swap({2, 1}, {2, 0});
  ASSERT_EQ(KindAt({2, 0}), ItemType::SuperLongTile);
  const int before = Tasks().GetPoints();
  // Sets off the row chip at (5, 0), whose line runs into the flower made by the five reds.
  Pitchfork({5, 0});
  EXPECT_GT(Tasks().GetPoints() - before, 4 * 100 + 300) << Chips();
  EXPECT_EQ(Chips().find('*'), std::string::npos);
}

TEST_F(DestructionTest, EachHitPeelsOneCoverFromTheOutsideIn) {
  Start("g+net+lock2+crate2+sand+cocoon . . . \n . . . . \n . . . .");
  const Tile& tile = TileAt({0, 0});
  EXPECT_EQ(tile.Type, ItemType::TileRed);
  // Crate and lock take two hits each, so five covers need seven hits, and the last one takes the
  // net without touching the chip.
  for (const unsigned cover :
       {Cover::Cocoon, Cover::Sand, Cover::Block, Cover::Block, Cover::Lock, Cover::Lock, Cover::Net}) {
    ASSERT_TRUE(tile.HasCover(cover));
    Pitchfork({0, 0});
  }
  EXPECT_FALSE(tile.UnderBlockade());
  EXPECT_EQ(tile.Type, ItemType::TileGreen);
  EXPECT_EQ(Tasks().GetPoints(), 0);
}

TEST_F(DestructionTest, AMatchChipsAtItsNeighboursOnceButSparesLocksAndNets) {
  Start(R"(r        r       .     r
           g+crate3 b+lock2 y+net .
           .        .       .     .
           .        .       .     .)");
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(TileAt({0, 1}).GetUpperBlockState(), 2);
  EXPECT_EQ(TileAt({1, 1}).GetUpperLockState(), 2);
  EXPECT_TRUE(TileAt({2, 1}).IsOnNet());

  // This crate touches two chips of the figure.
  Start("r r . r \n . g+crate3 r . \n . . r . \n . . . . \n . . . .");
  Swap({3, 0}, {2, 0});
  EXPECT_EQ(TileAt({1, 1}).GetUpperBlockState(), 2);
}

TEST_F(DestructionTest, ASupertileSurvivesItsCocoon) {
  Start("b+row+cocoon g+cocoon . . \n . . . . \n . . . .");
  TileAt({1, 0}).ChangeSuperType(FigureType::Cross);
  // The kind is kept inside the cocoon, though the chip is no supertile while it is there; both
  // show as capitals once freed.
  EXPECT_FALSE(TileAt({1, 0}).IsSuperTile());
  Pitchfork({0, 0});
  Pitchfork({1, 0});
  EXPECT_EQ(Chips(), "BG.. .... ....");
}

TEST_F(DestructionTest, ARootGoesAfterTwelveHitsAndABrokenOneStays) {
  Start(R"(root1 root2 . . . root4
           root3 root4 . . . .
           .     .     . . . .)");
  for (int hit = 0; hit < 12; ++hit) {
    ASSERT_TRUE(TileAt({0, 0}).IsOnRoot());
    // Goes round the four quarters, (0, 0), (1, 0), (0, 1), (1, 1), so twelve hits give each of
    // them three.
    Pitchfork({hit % 2, hit / 2 % 2});
  }
  EXPECT_FALSE(TileAt({0, 0}).IsOnRoot());
  EXPECT_EQ(Tasks().GetPoints(), 4 * 2500);

  // A quarter that stands alone wears out but does not go, however complete its damage.
  for (int hit = 0; hit < 4; ++hit) Pitchfork({5, 0});
  EXPECT_TRUE(TileAt({5, 0}).IsRootFullDamaged());
}

TEST_F(DestructionTest, ATileLeavesThePoolAsAPlainChip) {
  Start("g+cross+worm+bomb5+snail+rabbit+lock+crate+sand+net+cocoon+root1 . . . \n . . . . \n . . . .");
  Tile& tile = TileAt({0, 0});
  Field().PoolController->ReleaseItem(tile);
  // The checks below mean something only if the pool hands back this same tile.
  ASSERT_EQ(&Field().PoolController->GetFreeItem(), &tile);
  EXPECT_TRUE(tile.IsClearTile());
  EXPECT_EQ(tile.GetUpperLockState() + tile.GetUpperBlockState() + tile.GetRootType(), 0);
}

}  // namespace
}  // namespace bw
