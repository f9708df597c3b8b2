/*
 * Generates the requested levels on workers, round by round, and then writes every season they
 * touch. Each round makes the levels that are due, after which repeats are looked for and become
 * due in turn. The level set, outcomes and taken layouts are shared: jobs only read them, and
 * MakeRound updates them from the results.
 */
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_set>

#include "base/text.h"
#include "level_data/seasons_json_parser.h"
#include "levels/commands.h"
#include "levels/design/curriculum.h"
#include "levels/design/designer.h"
#include "levels/design/dice.h"
#include "levels/level_files.h"
#include "levels/level_numbers.h"
#include "levels/trial/calibration.h"
#include "levels/trial/soundness.h"
#include "levels/workers.h"

namespace bw {
namespace {

using Verdict = Calibration::Verdict;

constexpr int MOST_ATTEMPTS = 200;
constexpr int MOST_LEAN = 3;
// A longer run is summed up, not listed.
constexpr size_t MOST_LISTED = 100;

// Makes levels in rounds. The workers don't see each other's levels, so whatever turns out to repeat another
// is made again in the next round, from its next attempt.
class Generator {
 public:
  explicit Generator(const LevelsOptions& options)
      : _options(options), _designer(ReadStencils("shapes"), ReadStencils("patterns"), options.seed) {}

  void Run() {
    // Ends when no repeat is left that this run may remake.
    for (std::vector<int> due = _options.levels; !due.empty(); due = FindDue()) MakeRound(due);
    std::set<int> seasons;
    for (const int number : _options.levels) seasons.insert(SeasonOf(number));
    // A season is written whole; its levels that were not asked for come from the built-in ones
    // loaded at the start.
    for (const int season : seasons) WriteSeason(season, ThemeOfSeason(season, _options.seed).title, _levels);
    Summarize();
  }

 private:
  void MakeRound(const std::vector<int>& due) {
    // The old versions go first, or their layouts would count as taken.
    for (const int number : due) _levels.erase(number);
    _takenLayouts.clear();
    for (const LevelSet* set : {&std::as_const(_levels), &_handMade}) {
      for (const auto& [number, level] : *set) _takenLayouts.insert(LayoutOf(level));
    }
    const auto prepare = [this]() -> LevelJob {
      // The tester is shared by the jobs that one call of prepare serves, so it is not built anew
      // for each level.
      return [this, tester = std::make_shared<PlayTester>()](int number) { return Make(number, *tester); };
    };
    for (auto& [number, outcome] : RunOnWorkers("Generating", due, _options.workers, prepare)) {
      // The level is read before the outcome is moved away.
      _levels[number] = outcome["level"];
      _outcomes[number] = std::move(outcome);
    }
  }

  std::vector<int> FindDue() const {
    // Only levels made in this run may change, and hand-made ones never do.
    const auto canRemake = [this](int number) {
      return _outcomes.contains(number) && !_handMade.contains(number);
    };
    std::set<int> due;
    for (const auto& [earlier, later] : FindRepeats(_levels)) {
      // The later of a pair gives way if it can, else the earlier. For 12 and 40 that is 40, or 12
      // if 40 is hand-made; if neither can change, the repeat stays.
      if (canRemake(later) || canRemake(earlier)) due.insert(canRemake(later) ? later : earlier);
    }
    return {due.begin(), due.end()};
  }

  Calibrator CalibratorFor(int number, int attempt, PlayTester& tester) const {
    // The seed depends on the level and the attempt, not on which worker takes the job or when.
    const uint64_t seed = MixSeeds(
        {_options.seed, CALIBRATION_SEEDS, static_cast<uint64_t>(number), static_cast<uint64_t>(attempt)});
    return {tester, TargetWinRate(number), seed};
  }

  static Json Outcome(const Calibration& calibration, int attempts) {
    const std::vector<std::string> flaws = FindFlaws(SeasonsJsonParser::ParseLevel(calibration.level));
    // A level that calibrates well must still pass the soundness check; a flaw raises an error
    // instead of leading to another attempt.
    if (!flaws.empty()) throw std::runtime_error(Join(flaws, "; "));
    return Json::Object(
        {{"level", calibration.level}, {"winRate", calibration.winRate}, {"attempts", attempts}});
  }

  Json Make(int number, PlayTester& tester) const {
    if (!_handMade.contains(number)) return Invent(number, tester);
    // A hand-made level gets a single calibration and no redesign, so any verdict but Good is an
    // error.
    const Calibration calibration = CalibratorFor(number, 0, tester).Complete(_handMade.at(number));
    if (calibration.verdict == Verdict::Good) return Outcome(calibration, 1);
    throw std::runtime_error(calibration.fault.empty() ? "the bot never wins it" : calibration.fault);
  }

  Json Invent(int number, PlayTester& tester) const {
    Designer::Request request{.level = number};
    // The stored count is also the next attempt to try: a level accepted at attempt 4 stores 5 and
    // resumes at 5. The limit of 200 thus holds over all rounds together.
    if (_outcomes.contains(number)) request.attempt = _outcomes.at(number).GetInt("attempts");
    for (; request.attempt < MOST_ATTEMPTS; ++request.attempt) {
      const std::optional<Candidate> candidate = _designer.Design(request);
      // Costs an attempt but says nothing about difficulty, so the lean stays.
      if (!candidate || _takenLayouts.contains(LayoutOf(candidate->level))) continue;
      const Calibration calibration = CalibratorFor(number, request.attempt, tester).Fit(*candidate);
      if (calibration.verdict == Verdict::Good) return Outcome(calibration, request.attempt + 1);
      // A dead end is the candidate's own fault, but anything else is the game's, and somebody should know.
      if (calibration.verdict == Verdict::Faulty && calibration.fault != Play::DEAD_END)
        std::cerr << Format("A draft of level {0}: {1}\n{2}\n", number, calibration.fault,
                            calibration.level.Dump());
      // Steers the next design by the last verdict: up after one that was too easy, down after any
      // other, faulty ones included.
      request.lean += calibration.verdict == Verdict::TooEasy ? 1 : -1;
      request.lean = std::clamp(request.lean, -MOST_LEAN, MOST_LEAN);
    }
    throw std::runtime_error("no candidate was good enough");
  }

  void Summarize() const {
    int attempts = 0;
    for (const auto& [number, outcome] : _outcomes) {
      attempts += outcome.GetInt("attempts");
      // Skips the listing only; the attempts are still summed.
      if (_outcomes.size() > MOST_LISTED) continue;
      std::cout << Format("level {0}: {1} moves, {2:F0}% won{3}\n", number, outcome["level"].GetInt("moves"),
                          100 * outcome.GetFloat("winRate"), _handMade.contains(number) ? ", hand-made" : "");
    }
    std::cout << Format("{0} levels written, from {1} candidates\n", _outcomes.size(), attempts);
  }

  // Held by reference, so the options must outlive the generator.
  const LevelsOptions& _options;
  const Designer _designer;
  const LevelSet _handMade = ReadHandMadeLevels();
  LevelSet _levels = ReadBuiltInLevels();
  // Kept from round to round: it tells which levels this run made and where their attempts resume.
  std::map<int, Json> _outcomes;
  // Rebuilt before each round and not changed while the workers run.
  std::unordered_set<std::string> _takenLayouts;
};

}  // namespace

void GenerateLevels(const LevelsOptions& options) {
  Generator(options).Run();
}

}  // namespace bw
