/*
 * Names the easing shapes and declares their evaluation and parsing.
 */
#pragma once

#include <optional>
#include <string_view>

namespace bw {

// The values index the table in easing.cpp; keep both in step.
enum class Easing {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// Maps 0 to 0 and 1 to 1.
float Ease(Easing easing, float t);
std::optional<Easing> ParseEasing(std::string_view name);

}  // namespace bw
