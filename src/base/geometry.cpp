/*
 * Computes vector lengths, directions and steps, parses colours and inverts plane mappings.
 * Degenerate input is caught before a division: a zero vector, a zero distance and a flat mapping
 * each have a fixed result.
 */
#include "base/geometry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bw {

float Vec2::Length() const {
  return std::sqrt(SquaredLength());
}

Vec2 Vec2::Normalized() const {
  const float length = Length();
  return length > 0 ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {x * cosine - y * sine, x * sine + y * cosine};
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Without an alpha part the colour is opaque: "#ff8000" becomes ff8000ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return std::nullopt;
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The axes are inverted first because the new origin is the old one sent through them and
  // negated; only then do the two mappings cancel out.
  inverse.origin = -inverse.ApplyToDirection(origin);
  return inverse;
}

float Distance(Vec2 from, Vec2 to) {
  return (to - from).Length();
}

Vec2 MoveTowards(Vec2 from, Vec2 target, float maxDistance) {
  const float distance = Distance(from, target);
  // The zero test keeps a negative maxDistance from leading to a division by zero.
  if (distance == 0 || distance <= maxDistance) return target;
  return from + (target - from) / distance * maxDistance;
}

}  // namespace bw
