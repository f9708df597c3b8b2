#pragma once

namespace bw {

// The directions in which a flash or a set of beams runs.
enum class LightType {
  Horizontal = 0,
  Vertical = 1,
  Cross = 2,
  SixHorizontal = 3,
  SixVertical = 4,
  Eight = 5
};

}  // namespace bw
