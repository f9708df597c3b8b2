/*
 * Turns linear progress into eased progress through one table, which serves both evaluation and
 * lookup by name. Most out and in-out shapes are derived from an in shape by mirroring; elastic
 * and bounce are written directly as out shapes.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace bw {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Linear(float t) {
  return t;
}

float Sine(float t) {
  return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
  return t * t;
}

float Cubic(float t) {
  return t * t * t;
}

// Dips below zero before it rises: at 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float OVERSHOOT = 1.70158f;
  return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float OutElastic(float t) {
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * 2 * PI / 3) + 1;
}

// Four parabolas that meet at 1, so the value has no jump where the branches change.
float OutBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

template <float (*In)(float)>
float Out(float t) {
  return 1 - In(1 - t);
}

// Plays the shape at half size, then its mirror image: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
template <float (*In)(float)>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Shape {
  std::string_view name;
  float (*function)(float);
};

// In the order of the enumeration.
constexpr Shape SHAPES[] = {
    {"Linear", Linear},           {"InSine", Sine},           {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},   {"InQuad", Quad},           {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},   {"InCubic", Cubic},         {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>}, {"InBack", Back},           {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},   {"OutElastic", OutElastic}, {"OutBounce", OutBounce},
};

}  // namespace

float Ease(Easing easing, float t) {
  // Returning the ends directly keeps them exact; OutElastic by itself would finish about 0.0005
  // above 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return SHAPES[static_cast<int>(easing)].function(t);
}

// The match is exact, including case.
std::optional<Easing> ParseEasing(std::string_view name) {
  for (size_t i = 0; i < std::size(SHAPES); ++i) {
    if (SHAPES[i].name == name) return static_cast<Easing>(i);
  }
  return std::nullopt;
}

}  // namespace bw
