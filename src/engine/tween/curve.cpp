/*
 * Finds the two keys around a time by binary search and blends their values and tangents.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace bw {

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Finds the first key strictly later than the time, so the span below cannot be zero, even where
  // keys share a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from.value + t * span * from.tangent) +
         t * t * ((3 - 2 * t) * next->value - rest * span * next->tangent);
}

}  // namespace bw
