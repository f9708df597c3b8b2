/*
 * Runs a ShelfPacker for a page of SIDE by SIDE through its two calls, Take and Give, and checks
 * the places it answers. The first test keeps its own list of what is out and compares each new
 * place with it, so the packer's bookkeeping is never taken at its word. The other two pin down
 * how a shelf is used again and which sizes are refused.
 */
#include "platform/desktop/graphics/shelf_packer.h"

#include <gmock/gmock.h>

#include <random>

namespace bw {
namespace {

constexpr int SIDE = 1024;

bool Overlap(const ShelfPacker::Place& a, const ShelfPacker::Place& b) {
  // Edges that merely touch are no overlap: with a at x 0, 128 wide, and b at x 128, b.x < a.x +
  // a.width is 128 < 128, false.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool OnPage(const ShelfPacker::Place& place) {
  return place.x >= 0 && place.y >= 0 && place.x + place.width <= SIDE && place.y + place.height <= SIDE;
}

// Pictures of a level's sizes come and go in a random order, as they do when the pages are full.
TEST(ShelfPacker, PlacesNeverOverlapAndWhatIsGivenBackIsUsedAgain) {
  const int sizes[][2] = {{137, 137}, {16, 16},   {30, 30},  {143, 41},
                          {26, 46},   {302, 352}, {568, 66}, {93, 93}};
  // A fixed seed repeats the same steps in each run, so a step number in a failure message can be
  // reproduced.
  std::mt19937 random(7);
  ShelfPacker packer(SIDE);
  std::vector<ShelfPacker::Place> placed;
  int refused = 0;
  for (int step = 0; step < 3000; ++step) {
    // About two steps in five give a place back and the rest take one, so the page fills up over
    // time.
    if (!placed.empty() && random() % 5 < 2) {
      const auto given = placed.begin() + static_cast<std::ptrdiff_t>(random() % placed.size());
      packer.Give(*given);
      // The place is given back first, as erasing it from the list invalidates the iterator.
      placed.erase(given);
      continue;
    }
    const auto& size = sizes[random() % std::size(sizes)];
    const std::optional<ShelfPacker::Place> place = packer.Take(size[0], size[1]);
    if (!place) {
      ++refused;
      continue;
    }
    ASSERT_EQ(place->width, size[0]);
    ASSERT_EQ(place->height, size[1]);
    ASSERT_TRUE(OnPage(*place)) << place->x << ", " << place->y;
    for (const ShelfPacker::Place& other : placed) {
      ASSERT_FALSE(Overlap(*place, other)) << "step " << step << " at " << place->x << ", " << place->y;
    }
    placed.push_back(*place);
  }
  EXPECT_GT(refused, 0) << "the page never filled, so reuse went untested";

  for (const ShelfPacker::Place& place : placed) packer.Give(place);
  EXPECT_TRUE(packer.IsEmpty());
  // An emptied page has no shelves left, so any shape fits again.
  const std::optional<ShelfPacker::Place> whole = packer.Take(SIDE, SIDE);
  ASSERT_TRUE(whole);
  // Neither coordinate may be negative on a page, so a sum of 0 stands for the top left corner.
  EXPECT_EQ(whole->x + whole->y, 0);
}

TEST(ShelfPacker, AFullShelfTakesAgainOnlyWhereSomethingWasGivenBack) {
  ShelfPacker packer(SIDE);
  std::vector<ShelfPacker::Place> row;
  // 1024 / 128 makes 8 places, which fill the first shelf exactly.
  for (int i = 0; i < SIDE / 128; ++i) row.push_back(*packer.Take(128, 128));
  const ShelfPacker::Place below = *packer.Take(128, 128);
  EXPECT_EQ(below.y, 128) << "a full shelf opens the next";

  packer.Give(row[3]);
  packer.Give(row[4]);
  // The second shelf still has 1024 - 128 = 896 free, so y 0 below shows that the gap in the first
  // one was preferred.
  const std::optional<ShelfPacker::Place> wide = packer.Take(256, 120);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->x, row[3].x) << "two neighbours given back make one wide room";
  EXPECT_EQ(wide->y, 0);
}

TEST(ShelfPacker, RefusesWhatCannotFit) {
  const struct {
    int width;
    int height;
  } cases[] = {{SIDE + 1, 10}, {10, SIDE + 1}, {0, 10}, {10, 0}, {-5, 10}};
  ShelfPacker packer(SIDE);
  for (const auto& size : cases) {
    EXPECT_FALSE(packer.Take(size.width, size.height)) << size.width << " x " << size.height;
  }
  // A refused size must leave no shelf behind, or the whole page could not be taken next.
  EXPECT_TRUE(packer.IsEmpty());
  ASSERT_TRUE(packer.Take(SIDE, SIDE));
  EXPECT_FALSE(packer.Take(1, 1)) << "a full page has no room left";
}

}  // namespace
}  // namespace bw
