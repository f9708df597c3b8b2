/*
 * Parses the command line, works out which levels it names, and hands them to the command that was
 * given. The three commands write into the same variables, which works because exactly one command
 * is required. The levels are looked up inside the callback, after parsing, since the range and
 * the flags decide them. Verify and report turn their answer into the exit code, 0 for good and 1
 * for bad.
 */
#include <stdexcept>
#include <thread>

#include "boot/command_line.h"
#include "levels/commands.h"
#include "levels/level_files.h"
#include "levels/level_numbers.h"

namespace bw {
namespace {

struct Choice {
  std::vector<int> Levels() const {
    const LevelSet handMade = ReadHandMadeLevels();
    std::vector<int> levels = LevelsBetween(from, to);
    // Hand-made levels pass both flags, and --handmade outweighs --sample. Of the others, a sample
    // keeps index 1 in season 1, which is level 2, then level 23 in season 2, and in season 20 the
    // index wraps round to 0, level 381.
    std::erase_if(levels, [&](int level) {
      if (handMade.contains(level)) return false;
      // The place moves on from season to season.
      return handMadeOnly || (sample && IndexInSeason(level) != SeasonOf(level) % LEVELS_IN_SEASON);
    });
    // A range such as --from 5 --to 3 stops here, so that a run without work does not pass for a
    // success.
    if (levels.empty()) throw std::runtime_error("There are no such levels");
    return levels;
  }

  int from = 1;
  int to = LAST_SIDE_LEVEL;
  bool sample = false;
  bool handMadeOnly = false;
};

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
  bw::Choice choice;
  bw::LevelsOptions options{.workers = static_cast<int>(std::thread::hardware_concurrency())};
  bw::ReportOptions reportOptions;

  CLI::App app("Makes the game's levels, and proves them on the real engine.", "levels");
  app.require_subcommand(1);
  CLI::App* generate = app.add_subcommand("generate", "Designs and calibrates levels into assets/seasons");
  CLI::App* verify = app.add_subcommand("verify", "Checks each level, and plays it until it is won");
  CLI::App* report =
      app.add_subcommand("report", "Measures win rates, plots them and draws sheets of boards");
  for (CLI::App* command : {generate, verify, report}) {
    command->add_option("--from", choice.from, "The first level; the side levels are 20001 to 20010");
    command->add_option("--to", choice.to, "The last level");
    command->add_flag("--handmade", choice.handMadeOnly, "Only the hand-made levels");
    command->add_flag("--sample", choice.sample, "Only the hand-made levels and one of each season");
    command->add_option("--seed", options.seed, "The same seed gives the same result");
    command->add_option("--jobs", options.workers, "Processes; one for each core by default")
        ->check(CLI::PositiveNumber);
  }
  report->add_option("--out", reportOptions.folder, "Where the files go")->capture_default_str();
  report->add_option("--plays", reportOptions.plays, "Plays of each level")->check(CLI::NonNegativeNumber);
  report->add_option("--boards", reportOptions.boards, "Boards on the sheets")->check(CLI::NonNegativeNumber);

  return bw::RunProgram(app, argc, argv, [&] {
    options.levels = choice.Levels();
    if (*verify) return bw::VerifyLevels(options) ? 0 : 1;
    if (*report) return bw::ReportOnLevels(options, reportOptions) ? 0 : 1;
    bw::GenerateLevels(options);
    return 0;
  });
}
