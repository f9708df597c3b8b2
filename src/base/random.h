#pragma once

#include <cstdint>

namespace bw {

// A small generator (SplitMix64) with its own mapping to ranges, so that a seed gives the same game with
// every compiler and library.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  // From low up to, but not including, high. An empty range gives low.
  int Range(int low, int high);
  // From low to high, both possible.
  float Range(float low, float high);
  uint64_t Next();

 private:
  uint64_t _state;
};

}  // namespace bw
