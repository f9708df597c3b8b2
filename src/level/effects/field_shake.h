#pragma once

#include "engine/scene/component.h"

namespace bw {

// Jolts its node, which rests at the origin, and so everything below it, for a second.
class FieldShake : public Component {
 public:
  static constexpr float SHAKE_TIME = 1;

  // Ends with the node back where it stood.
  Routine Shake();
};

}  // namespace bw
