#pragma once

#include <optional>
#include <string_view>

namespace bw {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const;
  // The zero vector stays zero.
  Vec2 Normalized() const;
  // Counter-clockwise.
  Vec2 Rotated(float degrees) const;
};

// Straight (not premultiplied) red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
};

// Maps the plane by two axes and an origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToDirection(point) + origin; }
  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
  }
  // None for a mapping that flattens the plane, such as a scale of zero.
  std::optional<Affine> Inverse() const;
};

constexpr float Clamp01(float value) {
  return value < 0 ? 0 : value > 1 ? 1 : value;
}

// The three Lerps do not clamp, so that an easing can overshoot.
constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float Distance(Vec2 from, Vec2 to);

// Lands exactly on the target when it is within reach.
Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance);

}  // namespace bw
