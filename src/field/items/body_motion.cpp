#include "field/items/body_motion.h"

#include <cmath>
#include <numbers>

#include "engine/scene/node.h"
#include "engine/services.h"

namespace bw {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float MAX_JUMP = 10;
// A squashed body keeps its foot, this far below its centre, on the ground.
constexpr float FOOT = 32;

struct BodyPose {
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
};

// Swings so many times and dies away within the duration.
float Wobble(float time, float duration, float swings) {
  const float progress = Clamp01(time / duration);
  return std::sin(progress * swings * PI) * (1 - progress);
}

BodyPose Squashed(float amount) {
  return {.position = {0, -FOOT * amount}, .scale = {1 + amount, 1 - amount}};
}

// Up at 75 units a second until within a unit of the top, then down at half that speed until within a unit
// of the rest, and up again.
BodyPose Jumping(float time) {
  constexpr float UP_SPEED = 75;
  constexpr float DOWN_SPEED = UP_SPEED / 2;
  constexpr float TURN = 1;
  constexpr float TOP = MAX_JUMP - TURN;
  constexpr float FIRST_RISE = TOP / UP_SPEED;
  constexpr float FALL = (TOP - TURN) / DOWN_SPEED;
  constexpr float CLIMB = (TOP - TURN) / UP_SPEED;
  if (time < FIRST_RISE) return {.position = {0, UP_SPEED * time}};
  const float phase = std::fmod(time - FIRST_RISE, FALL + CLIMB);
  return {.position = {0, phase < FALL ? TOP - DOWN_SPEED * phase : TURN + UP_SPEED * (phase - FALL)}};
}

// Swells for a moment, then shrinks to nothing.
BodyPose Bursting(float time) {
  constexpr float SWELL = 0.06f;
  constexpr float SHRINK = 0.14f;
  const float gone = Clamp01((time - SWELL) / SHRINK);
  const float size = Lerp(1.0f, 1.28f, Clamp01(time / SWELL)) * (1 - gone * gone);
  return {.scale = {size, size}, .rotation = 40 * gone, .alpha = 1 - gone * gone};
}

BodyPose PoseOf(BodyMotion::Kind kind, float time) {
  using enum BodyMotion::Kind;
  switch (kind) {
    case Still:
      return {};
    case Jump:
      return Jumping(time);
    case Chosen:
      return {.scale = Vec2{1, 1} * (1.08f + 0.04f * std::sin(time * 9)), .rotation = 3 * std::sin(time * 6)};
    case Land:
      return Squashed(0.22f * Wobble(time, 0.3f, 2));
    case Jolt:
      return {.scale = Vec2{1, 1} * (1 - 0.1f * Wobble(time, 0.3f, 2)),
              .rotation = 9 * Wobble(time, 0.3f, 3)};
    case Swell:
      return {.scale = Vec2{1, 1} * (1 + 0.55f * Wobble(time, 0.45f, 2))};
    case Burst:
      return Bursting(time);
  }
  return {};
}

}  // namespace

void BodyMotion::Start(Kind kind) {
  _kind = kind;
  _since = Time::SinceStart();
}

void BodyMotion::Stop(Kind kind) {
  if (_kind == kind) _kind = Kind::Still;
}

void BodyMotion::Apply(Node& body) const {
  constexpr float LONGEST_FLOURISH = 0.5f;
  const auto time = static_cast<float>(Time::SinceStart() - _since);
  const bool lasts = _kind == Kind::Jump || _kind == Kind::Chosen || _kind == Kind::Burst;
  const BodyPose pose = lasts || time < LONGEST_FLOURISH ? PoseOf(_kind, time) : BodyPose{};
  body.position = pose.position;
  body.scale = pose.scale;
  body.rotation = pose.rotation;
  body.alpha = pose.alpha;
}

}  // namespace bw
