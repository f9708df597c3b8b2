/*
 * Overwriting a value leaves its key in place, a refused TryAdd changes nothing, and a removed key
 * that is assigned again goes last.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
  OrderedMap<int, int> map = {{9, 1}, {2, 2}, {5, 3}};
  map.Set(9, 4);
  EXPECT_FALSE(map.TryAdd(5, 0));
  EXPECT_TRUE(map.Remove(2));
  map[2] += 6;
  EXPECT_EQ(map.Keys(), (std::vector{9, 5, 2}));
  EXPECT_EQ(map.Values(), (std::vector{4, 3, 6}));
  EXPECT_THROW(map.At(1), std::out_of_range);
}

}  // namespace
}  // namespace bw
