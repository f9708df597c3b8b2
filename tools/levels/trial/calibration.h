#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/json.h"
#include "level_data/level_terms.h"
#include "levels/trial/play_tester.h"

namespace bw {

struct Candidate;

inline constexpr int FEWEST_MOVES = 12;
inline constexpr int MOST_MOVES = 45;

// A play with moves to spare tells at which move it was won, so one set of plays gives the win rate of every
// limit.
float WinRate(std::span<const Play> plays, int moves);
// The limit, within the allowed ones, whose win rate comes closest to the target.
int ChooseMoves(std::span<const Play> plays, float targetWinRate);
// With that limit, every win earns a star and a third of them earn three.
LevelTerms ChooseStars(std::span<const Play> plays, int moves);

struct Calibration {
  enum class Verdict { Good, TooEasy, TooHard, Faulty };

  Verdict verdict = Verdict::Good;
  // With its moves and stars, when it is good.
  Json level;
  float winRate = 0;
  std::string fault;
};

// Sets a level's moves and stars from the bot's plays.
class Calibrator {
 public:
  Calibrator(PlayTester& tester, float targetWinRate, uint64_t seed);

  // Also sizes the goals, and gives up early on a candidate that will not do.
  Calibration Fit(const Candidate& candidate);
  // For a hand-made level: adds only the moves and stars that it lacks.
  Calibration Complete(const Json& level);

 private:
  // Adds plays until there are that many. False at the first fault.
  bool PlayUpTo(size_t count, const Json& level);
  bool SizeGoals(const Candidate& candidate, Json& level) const;
  Calibration::Verdict Judge() const;
  Calibration Conclude(Json level) const;

  PlayTester& _tester;
  float _target;
  uint64_t _seed;
  std::vector<Play> _plays;
};

}  // namespace bw
