/*
 * Finds a level's move limit and star thresholds by letting the bot play it with the largest limit
 * and asking afterwards how smaller limits would have done. A generated candidate first gets a
 * short pilot to size its goals, then a screening and a full set of plays, and is dropped as soon
 * as one of these rules it out. A hand-made level goes straight to a large set and keeps the
 * values it has. The plays gather in the calibrator and are not reset between calls, so each
 * calibrator is meant for one level.
 */
#include "levels/trial/calibration.h"

#include <algorithm>
#include <cmath>

#include "base/lists.h"
#include "base/text.h"
#include "level/final_bonus.h"
#include "level_data/seasons_json_parser.h"
#include "levels/design/designer.h"
#include "levels/design/dice.h"

namespace bw {
namespace {

using Verdict = Calibration::Verdict;

constexpr size_t PILOT_PLAYS = 4;
constexpr size_t SCREENING_PLAYS = 10;
// A miss matters most at the ends of the sawtooth, where it would leave the band.
constexpr size_t PLAYS = 48;
constexpr size_t PLAYS_AT_ENDS = 96;
constexpr size_t HAND_MADE_PLAYS = 400;

// Shorter levels are allowed but come down to luck, and longer ones drag.
constexpr int FEWEST_GENERATED_MOVES = 14;
constexpr int MOST_GENERATED_MOVES = 38;
constexpr float LARGEST_MISS = 0.06f;
constexpr float MOST_SHUFFLES_PER_MOVE = 0.04f;
// Of plays that an explosive or a snail ends.
constexpr float MOST_SUDDEN_LOSSES = 0.25f;

// Takes the nearest actual value, without interpolating: for 10 values and a share of 0.25 it is
// the one at index 2. The list must not be empty.
template <class T>
T Quantile(std::vector<T> values, float share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<float>(values.size() - 1) + 0.5f)];
}

int RoundTo(int step, double value) {
  // Never less than one step: with a step of 100, 20 becomes 100.
  return std::max(1, RoundToInt(value / step)) * step;
}

// Counts that look chosen: 7, 16, 35, 120.
int RoundGoal(float count) {
  // The step grows with the count, so 37 becomes 35 and 118 becomes 120. No goal is below 2.
  return std::max(2, RoundTo(count < 12 ? 1 : count < 25 ? 2 : count < 100 ? 5 : 10, count));
}

// Adds the bonus for the moves left over under these terms. The last of them has its own value, so
// 5 moves left give four times pointsPerStar and one pointsToLastStar. The play must not have used
// more moves than the terms allow.
int FinalScore(const Play& play, const LevelTerms& terms) {
  const int left = terms.moves - play.moves;
  if (left == 0) return play.points;
  const FinalBonus bonus = FinalBonus::Calculate(terms, left);
  return play.points + bonus.pointsPerStar * (left - 1) + bonus.pointsToLastStar;
}

}  // namespace

// Of four plays, three won at moves 14, 20 and 31 and one lost, a limit of 20 wins two, which
// gives 0.5. There must be at least one play.
float WinRate(std::span<const Play> plays, int moves) {
  const auto wins =
      std::ranges::count_if(plays, [moves](const Play& play) { return play.IsWon() && play.moves <= moves; });
  return static_cast<float>(wins) / static_cast<float>(plays.size());
}

int ChooseMoves(std::span<const Play> plays, float targetWinRate) {
  int moves = FEWEST_MOVES;
  while (moves < MOST_MOVES && WinRate(plays, moves) < targetWinRate) ++moves;
  // The rate cannot fall as the limit grows, so only the first limit to reach the target and the
  // one before it can be closest. For a target of 0.6, with 0.55 at 20 moves and 0.7 at 21, it is
  // 20. A tie goes to the larger limit.
  const bool isFewerCloser =
      targetWinRate - WinRate(plays, moves - 1) < WinRate(plays, moves) - targetWinRate;
  return moves > FEWEST_MOVES && isFewerCloser ? moves - 1 : moves;
}

LevelTerms ChooseStars(std::span<const Play> plays, int moves) {
  constexpr int STEP = 100;
  constexpr int ROUNDS = 8;
  LevelTerms terms;
  terms.moves = moves;
  std::vector<int> scores;
  // The final bonus grows with the third star's threshold, so the two are settled together.
  for (int round = 0; round < ROUNDS; ++round) {
    scores.clear();
    for (const Play& play : plays) {
      if (play.IsWon() && play.moves <= moves) scores.push_back(FinalScore(play, terms));
    }
    // Without a win there is nothing to measure, and only the moves are certain to be set.
    // Conclude then finds a win rate of 0 and answers TooHard.
    if (scores.empty()) return terms;
    terms.gold = RoundTo(STEP, Quantile(scores, 2.0f / 3));
  }
  // Silver stays clear of gold when the scores lie close together. With gold at 10000 and a lower
  // quartile of 9500 it is 9000, and a worst win of 8000 then puts bronze at 4800.
  terms.silver = RoundTo(STEP, std::min<double>(Quantile(scores, 0.25f), 0.9 * terms.gold));
  // People win with fewer points than the bot's worst, not least with boosters.
  terms.bronze = RoundTo(STEP, 0.6 * std::min(Quantile(scores, 0), terms.silver));
  return terms;
}

Calibrator::Calibrator(PlayTester& tester, float targetWinRate, uint64_t seed)
    : _tester(tester), _target(targetWinRate), _seed(seed) {}

bool Calibrator::PlayUpTo(size_t count, const Json& level) {
  SeasonLevel parsed = SeasonsJsonParser::ParseLevel(level);
  // Overrides the limit in the parsed copy alone, so that a win shows the move it came at.
  parsed.terms.moves = MOST_MOVES;
  while (_plays.size() < count) {
    // Each seed is mixed from the last, so the first one fixes the whole series. A faulty play
    // stays at the end of the list, where Fit and Conclude look for it.
    _seed = MixSeeds({_seed});
    if (!_plays.emplace_back(_tester.Try(parsed, _seed)).fault.empty()) return false;
  }
  return true;
}

// Sizes the adjustable goals to be met at about the same move as the others, so that each of them matters.
// False when those others take too long.
bool Calibrator::SizeGoals(const Candidate& candidate, Json& level) const {
  // The file's goals come first, in its order.
  const std::vector<JsonMember>& written = candidate.level["target_items"].Members();
  const auto isAdjustable = [&](size_t goal) {
    // Goals beyond those written in the level have no key to change, so they count as fixed.
    return goal < written.size() && ListContains(candidate.adjustableGoals, written[goal].key);
  };
  const auto movesFor = [](const Play& play, size_t goal) {
    // A goal that was not met counts as taking the whole play.
    return play.goals[goal].metAt > 0 ? play.goals[goal].metAt : play.moves;
  };

  float fixedMoves = 0;
  for (const Play& play : _plays) {
    int last = 0;
    for (size_t goal = 0; goal < play.goals.size(); ++goal) {
      if (!isAdjustable(goal)) last = std::max(last, movesFor(play, goal));
    }
    fixedMoves += static_cast<float>(last) / static_cast<float>(_plays.size());
  }
  if (fixedMoves > MOST_GENERATED_MOVES - 4) return false;

  float pace = static_cast<float>(candidate.length);
  // Keeps the adjustable goals from ending before the fixed ones or dragging on long after them.
  // With a length of 30 and fixed goals met at move 15 on average, the pace is 21.
  if (fixedMoves > 0) pace = std::clamp(pace, fixedMoves, std::max(1.4f * fixedMoves, 17.0f));
  for (size_t goal = 0; goal < written.size(); ++goal) {
    if (!isAdjustable(goal)) continue;
    float collected = 0;
    float moves = 0;
    for (const Play& play : _plays) {
      collected += static_cast<float>(play.goals[goal].collected);
      moves += static_cast<float>(movesFor(play, goal));
    }
    // Collected over moves is the bot's rate per move. At 120 in 80 moves and a pace of 20 the
    // goal comes to 27, rounded to 25.
    level.Edit("target_items").Set(written[goal].key, RoundGoal(0.9f * pace * collected / moves));
  }
  return true;
}

Verdict Calibrator::Judge() const {
  float moves = 0;
  float shuffles = 0;
  float suddenLosses = 0;
  for (const Play& play : _plays) {
    moves += static_cast<float>(play.moves);
    shuffles += static_cast<float>(play.shuffles);
    // The plays have the largest limit, so a loss before it did not come from running out of
    // moves.
    suddenLosses += !play.IsWon() && play.moves < MOST_MOVES;
  }
  if (shuffles > MOST_SHUFFLES_PER_MOVE * moves) return Verdict::TooHard;
  if (suddenLosses > MOST_SUDDEN_LOSSES * static_cast<float>(_plays.size())) return Verdict::TooHard;
  // The target must be reached between the two limits for generated levels: not yet passed at 14
  // moves, and met by 38.
  if (WinRate(_plays, MOST_GENERATED_MOVES) < _target) return Verdict::TooHard;
  return WinRate(_plays, FEWEST_GENERATED_MOVES) > _target ? Verdict::TooEasy : Verdict::Good;
}

Calibration Calibrator::Conclude(Json level) const {
  if (!_plays.back().fault.empty()) return {Verdict::Faulty, level, 0, _plays.back().fault};
  // Fills in only what is missing. The limit is read back from the level, so a limit set by hand
  // also decides the stars and the win rate. A missing gold has all three thresholds written.
  if (!level.Has("moves")) level.Set("moves", ChooseMoves(_plays, _target));
  const int moves = level["moves"].AsInt();
  if (!level.Has("gold")) {
    const LevelTerms terms = ChooseStars(_plays, moves);
    level.Set("bronze", terms.bronze).Set("silver", terms.silver).Set("gold", terms.gold);
  }
  const float winRate = WinRate(_plays, moves);
  return {winRate > 0 ? Verdict::Good : Verdict::TooHard, level, winRate, {}};
}

Calibration Calibrator::Fit(const Candidate& candidate) {
  Json level = candidate.level;
  if (!PlayUpTo(PILOT_PLAYS, level)) return Conclude(level);
  if (!SizeGoals(candidate, level)) return {Verdict::TooHard};
  // Plays made with other goals say nothing about the resized level. If the goals came out
  // unchanged, the pilot plays count towards the screening.
  if (level != candidate.level) _plays.clear();

  const bool isAtEnd = _target < 0.43f || _target > 0.68f;
  // The counts are totals, so after 10 screening plays the full set adds 38 or 86. A fault leaves
  // the loop for Conclude to report.
  for (const size_t count : {SCREENING_PLAYS, isAtEnd ? PLAYS_AT_ENDS : PLAYS}) {
    if (!PlayUpTo(count, level)) break;
    if (const Verdict verdict = Judge(); verdict != Verdict::Good) return {verdict};
  }
  // Where one move more or less makes a great difference, no limit may come near the target.
  const float miss = WinRate(_plays, ChooseMoves(_plays, _target)) - _target;
  // For a target of 0.62, rates of 0.55 at one limit and 0.7 at the next both miss by more than
  // 0.06, so the candidate is dropped.
  if (_plays.back().fault.empty() && std::abs(miss) > LARGEST_MISS) return {Verdict::TooEasy};
  return Conclude(level);
}

Calibration Calibrator::Complete(const Json& level) {
  // The result can be ignored, since Conclude checks the last play for a fault itself.
  PlayUpTo(HAND_MADE_PLAYS, level);
  return Conclude(level);
}

}  // namespace bw
