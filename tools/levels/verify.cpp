/*
 * Checks the requested levels, prints a line for each that fails and answers whether none did. The
 * level files are read before the workers are forked, so each worker inherits them and needs only
 * a number. The cheap checks on paper come first, and only a level without flaws is played.
 * Repeats are looked for afterwards in the parent process.
 */
#include <iostream>
#include <memory>

#include "base/lists.h"
#include "base/text.h"
#include "level_data/seasons_json_parser.h"
#include "levels/commands.h"
#include "levels/design/dice.h"
#include "levels/level_files.h"
#include "levels/trial/play_tester.h"
#include "levels/trial/soundness.h"
#include "levels/workers.h"

namespace bw {
namespace {

// A level that is won 15 times in 100 loses this many in a row less than once in ten million.
constexpr uint64_t MOST_PLAYS = 100;

// Empty once the level has been won.
std::string Prove(int number, uint64_t seed, PlayTester& tester) {
  // Each attempt mixes its own seed from the same four numbers, so a run with the same seed
  // repeats the same plays. A fault condemns the level at once, even if a later play would win.
  for (uint64_t attempt = 0; attempt < MOST_PLAYS; ++attempt) {
    const Play play =
        tester.TryBuiltIn(number, MixSeeds({seed, PROOF_SEEDS, static_cast<uint64_t>(number), attempt}));
    if (!play.fault.empty()) return Format("in play {0}, {1}", attempt + 1, play.fault);
    if (play.IsWon()) return {};
  }
  return Format("not won in {0} plays", MOST_PLAYS);
}

// Compares one way only: members that the generated level has beyond its source do not matter, nor
// does the number under "level".
bool IsCopyOf(const Json& level, const Json& source) {
  return std::ranges::all_of(source.Members(), [&level](const JsonMember& member) {
    return member.key == "level" || level[member.key] == member.value;
  });
}

}  // namespace

bool VerifyLevels(const LevelsOptions& options) {
  const LevelSet levels = ReadBuiltInLevels();
  const LevelSet handMade = ReadHandMadeLevels();
  const auto check = [&](int number, PlayTester& tester) -> std::string {
    if (!levels.contains(number)) return "it is missing";
    if (handMade.contains(number) && !IsCopyOf(levels.at(number), handMade.at(number)))
      return "its hand-made file has changed since it was generated";
    const std::vector<std::string> flaws = FindFlaws(SeasonsJsonParser::ParseLevel(levels.at(number)));
    return flaws.empty() ? Prove(number, options.seed, tester) : Join(flaws, "; ");
  };
  // The tester is created when a worker calls this, so the parent never holds an engine. It is
  // shared because std::function must be able to copy what it holds.
  const auto prepare = [&check]() -> LevelJob {
    return [&check, tester = std::make_shared<PlayTester>()](int number) { return check(number, *tester); };
  };
  std::map<int, Json> complaints = RunOnWorkers("Verifying", options.levels, options.workers, prepare);
  // Workers answer for sound levels too, with an empty text.
  std::erase_if(complaints, [](const auto& entry) { return entry.second.AsString().empty(); });
  for (const auto& [earlier, later] : FindRepeats(levels)) {
    if (ListContains(options.levels, later))
      complaints.emplace(later, Format("it repeats level {0}", earlier));
  }

  for (const auto& [number, complaint] : complaints)
    std::cout << Format("level {0}: {1}\n", number, complaint.AsString());
  std::cout << Format("{0} of {1} levels are sound and were won\n", options.levels.size() - complaints.size(),
                      options.levels.size());
  return complaints.empty();
}

}  // namespace bw
