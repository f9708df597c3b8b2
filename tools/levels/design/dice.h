#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "base/random.h"

namespace bw {

// One seed from several numbers, so that every level, attempt and play has a stream of its own.
inline uint64_t MixSeeds(std::initializer_list<uint64_t> parts) {
  uint64_t seed = 0;
  for (const uint64_t part : parts) seed = Random(seed ^ Random(part).Next()).Next();
  return seed;
}

// The designer's draws. Give each its own statement: the order in which arguments are worked out differs
// between compilers.
class Dice {
 public:
  explicit Dice(uint64_t seed) : _random(seed) {}

  // Both ends are possible.
  int Between(int low, int high) { return _random.Range(low, high + 1); }
  bool Chance(int percent) { return _random.Range(0, 100) < percent; }

  template <class List>
  const auto& Pick(const List& list) {
    return list[_random.Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)) - 1; n > 0; --n) std::swap(list[n], list[Between(0, n)]);
  }

 private:
  Random _random;
};

}  // namespace bw
