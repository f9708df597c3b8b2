/*
 * Computes the position, size and opacity of each kind of flying picture from its age, its ends
 * and constants alone. Nothing is stored between frames, so Duration and PoseAt must agree: a
 * flight is released after its Duration, and a goal's picture has to have reached the target by
 * then.
 */
#include "level/particles/task_particle.h"

#include <cmath>
#include <numbers>

#include "engine/tween/easing.h"
#include "progress/game_constants.h"

namespace bw {

namespace {

constexpr float SWING_SPEED = GameConstants::ITEM_SPEED;
constexpr float FLIGHT_SPEED = GameConstants::ITEM_SPEED * GameConstants::TEMP_REDESIGN_SCALE;
constexpr float START_SCALE = 0.8f;
constexpr float DEFAULT_SCALE = 0.6f;
constexpr float SCALE_DOWN_TIME = 0.5f;

constexpr float CROP_SPEED = 975 * GameConstants::TEMP_REDESIGN_SCALE;
constexpr float CROP_FADE_TIME = 1;
constexpr float CROP_LIFTED_SCALE = 1.2f;
constexpr float CROP_LANDED_SCALE = 0.3f;
constexpr float CROP_WRIGGLE_DEGREES = 8;

constexpr float POINTS_RISE = 110;

}  // namespace

// The heading turns from down and right to straight down. A few strides follow that closely enough.
Vec2 TaskParticle::SwingAt(float age) const {
  constexpr int STRIDES = 4;
  const float stride = age / STRIDES;
  Vec2 position = start;
  for (int i = 0; i < STRIDES; ++i) {
    // Each stride uses the heading at its middle: at the end of the swing, turned is 0.125, 0.375,
    // 0.625 and 0.875. swingTime must be above zero.
    const float turned = (static_cast<float>(i) + 0.5f) * stride / swingTime;
    // At 45 degrees, sqrt 2 times the speed gives the full SWING_SPEED both across and down.
    const float speed = SWING_SPEED * Lerp(std::numbers::sqrt2_v<float>, 1, turned);
    position += Vec2{0, -1}.Rotated(Lerp(45, 0, turned)) * (speed * stride);
  }
  return position;
}

float TaskParticle::Duration() const {
  return swingTime + Distance(SwingAt(swingTime), target) / FLIGHT_SPEED;
}

ParticlePose TaskParticle::PoseAt(float age) const {
  // The scale grows from 0.8 to 1.2, where the flight below takes over without a jump and shrinks
  // it to 0.6.
  if (age < swingTime) return {SwingAt(age), scale * Lerp(START_SCALE, 2 * DEFAULT_SCALE, age / swingTime)};
  const float flown = age - swingTime;
  return {MoveTowards(SwingAt(swingTime), target, flown * FLIGHT_SPEED),
          scale * Lerp(2 * DEFAULT_SCALE, DEFAULT_SCALE, Clamp01(flown / SCALE_DOWN_TIME))};
}

float TaskParticleRabbit::Duration() const {
  return Distance(start, target) / FLIGHT_SPEED;
}

ParticlePose TaskParticleRabbit::PoseAt(float age) const {
  return {MoveTowards(start, target, age * FLIGHT_SPEED), scale};
}

float TaskParticleCrop::Duration() const {
  return CROP_FADE_TIME + Distance(start, target) / CROP_SPEED;
}

ParticlePose TaskParticleCrop::PoseAt(float age) const {
  if (age < CROP_FADE_TIME) {
    const float lifted = age / CROP_FADE_TIME;
    // Three full swings that die away as the crop lifts. Its opacity starts at half and is full
    // after an eighth of this time.
    const float wriggle = std::sin(lifted * 6 * std::numbers::pi_v<float>) * (1 - lifted);
    return {start, Lerp(1, CROP_LIFTED_SCALE, Ease(Easing::OutBack, lifted)), wriggle * CROP_WRIGGLE_DEGREES,
            Clamp01(0.5f + lifted * 4)};
  }
  const float flown = Clamp01((age - CROP_FADE_TIME) / (Duration() - CROP_FADE_TIME));
  return {Lerp(start, target, flown), Lerp(CROP_LIFTED_SCALE, CROP_LANDED_SCALE, flown)};
}

ParticlePose TaskParticlePoints::PoseAt(float age) const {
  // Duration is 1, so age serves as progress: the size settles after a fifth, and fading starts at
  // two thirds.
  return {start + Vec2{0, Ease(Easing::OutCubic, age) * POINTS_RISE},
          Lerp(0.3f, 1, Ease(Easing::OutBack, Clamp01(age * 5))), 0, Clamp01((1 - age) * 3)};
}

}  // namespace bw
