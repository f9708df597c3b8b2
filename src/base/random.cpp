/*
 * Draws numbers from a 64-bit state that moves on by a fixed step per draw and is then scrambled.
 */
#include "base/random.h"

namespace bw {

int Random::Range(int low, int high) {
  // No draw is used up here, so the sequence stays where it was.
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  // Scales the upper 32 bits to the span: from 1 to 7, a draw of 0x80000000 gives 1 + 3 = 4.
  return static_cast<int>(low + static_cast<int64_t>((Next() >> 32) * span >> 32));
}

float Random::Range(float low, float high) {
  constexpr float LARGEST_DRAW = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(Next() >> 40) / LARGEST_DRAW);
}

uint64_t Random::Next() {
  uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

}  // namespace bw
