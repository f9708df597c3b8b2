/*
 * Swaps chips on small sketched grids and compares the score, the supertile left behind and the
 * remaining chips with what each figure should give. Chips prints the board row by row after
 * everything has fallen: "." for filler, a small letter for a plain chip, a capital for a line or
 * cross supertile and "*" for the one made by five in a row. One test skips the swap and reads the
 * figures straight from the match finder.
 */
#include "support/field_test.h"

namespace bw {
namespace {

using MatchingTest = FieldTest;

TEST_F(MatchingTest, FiguresScoreAndLeaveTheirSupertileWhereTheChipWasMoved) {
  const struct {
    const char* grid;
    CellSwap swap;
    int score;
    FigureType left;
    const char* after;
  } CASES[] = {
      {"r r . r . \n . . . . . \n . . . . .", {{3, 0}, {2, 0}}, 300, FigureType::Simple, "..... ..... ....."},
      {"r r . r . \n . . r . . \n . . . . .",
       {{2, 1}, {2, 0}},
       600,
       FigureType::LongHorizontal,
       "..R.. ..... ....."},
      {"r . . . \n . r . . \n r . . . \n r . . .",
       {{1, 1}, {0, 1}},
       600,
       FigureType::LongVertical,
       ".... .... .... R..."},
      {"r r . r . \n . . r . . \n . . r . . \n . . . . .",
       {{3, 0}, {2, 0}},
       700,
       FigureType::Cross,
       "..... ..... ..R.. ....."},
      {"r r . r r \n . . r . . \n . . . . . \n . . . . .",
       {{2, 1}, {2, 0}},
       400,
       FigureType::SuperLong,
       "..*.. ..... ..... ....."},
      // Five across and three down is too large for a cross.
      {". . r . . \n r r . r r \n . . r . . \n . . r . . \n . . . . . \n . . . . .",
       {{2, 0}, {2, 1}},
       600,
       FigureType::SuperLong,
       "..... ..... ..... ..*.. ..... ....."},
  };
  // The scores add up from the grids: 100 for each chip that goes, and 300 more when a line or
  // cross supertile is made. Four in a row give 3 * 100 + 300 = 600, and five in a row give 4 *
  // 100 = 400.
  for (const auto& figure : CASES) {
    SCOPED_TRACE(figure.grid);
    Start(figure.grid);
    // The reference follows the chip and not its cell, so it still finds the supertile after a
    // fall, as from row 1 to row 3 in the vertical case.
    const Tile& moved = TileAt(figure.swap.from);
    Swap(figure.swap.from, figure.swap.to);
    EXPECT_EQ(Tasks().GetPoints(), figure.score);
    EXPECT_EQ(Tasks().GetCurrentMoves(), 19);
    EXPECT_EQ(moved.GetSuperType(), figure.left);
    EXPECT_EQ(Chips(), figure.after);
  }
}

TEST_F(MatchingTest, FiguresThatNoSwapMadeChooseTheirOwnCentres) {
  // All three green chips are supertiles, so their middle one stays the centre, while the yellow
  // centre moves from column 6 to the plain chip in column 5.
  Start(R"(r r r r . g+cross g+row g+row
           . . . . . .       .     .
           b b b . . y       y+row y
           . b . . . .       .     .
           b b b . . .       .     .)");
  // The H's lower bar belongs to no figure, and a supertile gives way to a plain chip as the centre.
  EXPECT_EQ(Field().Matches().CalculateField().ToString(),
            "simple: \ncenter: (6,0)\nitems: (5,0)(7,0)\ncenter: (5,2)\nitems: (6,2)(7,2)\n"
            "crosses: \ncenter: (1,2)\nitems: (0,2)(2,2)(1,3)(1,4)\n"
            "LongH: \ncenter: (2,0)\nitems: (0,0)(1,0)(3,0)\nbottom items: \n\n");
}

TEST_F(MatchingTest, OnlyCoversThatHideAChipKeepItFromMatching) {
  // The first entry spells out the pair type, from which the braced entries take theirs.
  for (const auto& [cover, matches] : {std::pair{"lock", true},
                                       {"net", true},
                                       {"bomb9", true},
                                       {"worm", true},
                                       {"crate", false},
                                       {"sand", false},
                                       {"root", false},
                                       {"cocoon", false}}) {
    Start(std::string("r+") + cover + " r . r \n . . . . \n . . . .");
    Swap({3, 0}, {2, 0});
    // A swap that matches nothing uses up no move.
    EXPECT_EQ(Tasks().UsedSteps, matches ? 1 : 0) << cover;
  }
}

TEST_F(MatchingTest, AFlowerTakesTheColourItIsSwappedWithAndTwoTakeEverything) {
  Start(R"(y+flower g . g+crate
           b        . . g
           .        . . .
           .        . . .)");
  Swap({0, 0}, {1, 0});
  EXPECT_EQ(Chips(), "...g b... .... ....");
  // The crate is still closed, so the green chip beneath it was spared while the open one in row 1
  // went.
  EXPECT_TRUE(TileAt({3, 0}).IsInUpperBlock());

  Start("y+flower y+flower b \n r g rock");
  SwapCells(*game, {0, 0}, {1, 0});
  // Waiting just for the first points keeps later falls out of the sum: the three chips are worth
  // 300, the rock and the flowers nothing.
  ASSERT_TRUE(game->WaitUntil([&] { return Tasks().GetPoints() > 0; }));
  EXPECT_EQ(Tasks().GetPoints(), 300);
}

TEST_F(MatchingTest, TwoSwappedSupertilesFireWhateverTheirColours) {
  Start(R"(b y       g        b
           y r+cross g+column y
           b g       y        b
           . .       .        .)");
  Swap({1, 1}, {2, 1});
  // Row 1 and columns 1 and 2: eight chips and the two supertiles.
  EXPECT_EQ(Tasks().GetPoints(), 8 * 100 + 2 * 300);
  // The blue chips of row 0 have dropped into row 1, where the line removed a yellow one at either
  // end.
  EXPECT_EQ(Chips(), ".... b..b b..b ....");
}

}  // namespace
}  // namespace bw
