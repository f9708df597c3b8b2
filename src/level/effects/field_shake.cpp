/*
 * Throws the node to a new random offset each frame until the time is up, then puts it back at the
 * origin.
 */
#include "level/effects/field_shake.h"

#include "engine/scene/node.h"
#include "engine/services.h"

namespace bw {

Routine FieldShake::Shake() {
  constexpr int REACH = 50;
  constexpr float SPEED = 500;
  const auto jolt = [] { return static_cast<float>(CosmeticRandom().Range(-REACH, REACH)); };
  Vec2& position = GetNode().position;
  for (float timer = 0; timer < SHAKE_TIME; timer += Time::Delta()) {
    // Measured from the origin, not from the last position, so jolts don't add up. The step limits
    // them: about 8 units in a frame of 1/60 second.
    position = MoveTowards({}, {jolt(), jolt()}, SPEED * Time::Delta());
    co_await NextFrame();
  }
  position = {};
}

}  // namespace bw
