#pragma once

#include <cstdint>
#include <map>

#include "base/json.h"

namespace bw {

class PlayTester;
struct SeasonLevel;

// What fresh plays show of one level, or the sum over several.
struct Measurement {
  static Measurement Take(PlayTester& tester, int number, const SeasonLevel& level, int plays, uint64_t seed);
  static Measurement FromJson(const Json& json);
  Json ToJson() const;

  Measurement& operator+=(const Measurement& other);
  // A whole of 0 gives 0.
  static double Percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0; }
  double WinPercent() const { return Percent(wins, plays); }

  int plays = 0;
  int wins = 0;
  int winsWithStar = 0;
  int winsWithThreeStars = 0;
  int randomPlays = 0;
  int randomWins = 0;
  int faults = 0;
};

using Measurements = std::map<int, Measurement>;

// Win rates in per cent.
inline constexpr double LOWEST_OPENING_RATE = 90;
inline constexpr double LOWEST_RATE = 15;
inline constexpr double BAND_BOTTOM = 25;
inline constexpr double BAND_TOP = 85;

}  // namespace bw
