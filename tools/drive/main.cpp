/*
 * Runs the simulation as a filter: commands come in on standard input, and one JSON reply for each
 * goes out on standard output until the input ends. Size, time and zone arrive as text and are
 * converted into SimulationOptions before the game is built, since the simulation is constructed
 * from them.
 */
#include "base/text.h"
#include "boot/command_line.h"
#include "drive/driver.h"
#include "drive/time_zone.h"
#include "harness/simulation.h"

namespace bw {
namespace {

// In pixels, and it holds for either side.
constexpr int LARGEST_SIDE = 8192;

// "720x1280" splits into 720 and 1280. A side that isn't a number becomes 0 and fails the lower
// bound. A lone "720" is both the front and the back of the list, so only the check on the count
// of sides turns it away.
void ReadSize(const std::string& text, SimulationOptions& options) {
  const std::vector<std::string> sides = Split(text, 'x');
  options.width = ParseInt(sides.front()).value_or(0);
  options.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (sides.size() != 2 || shorter < 1 || longer > LARGEST_SIDE) throw std::runtime_error("--size takes WxH");
}

void ReadNow(const std::string& text, SimulationOptions& options) {
  const auto now = DateTime::Parse(text);
  if (!now) throw std::runtime_error("--now takes a time such as 2027-01-04T12:00:00Z");
  options.now = *now;
}

int Drive(const SimulationOptions& options) {
  Simulation game(options);
  game.Launch();
  Driver driver(game);
  // std::endl flushes every reply. A caller on a pipe that waits for the answer before it sends
  // the next command would otherwise wait on a full buffer that never comes.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line).Dump() << std::endl;
  return 0;
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) {
  bw::SimulationOptions options;
  std::string size = "720x1280";
  // The default goes through the same parsing as a time given by the caller.
  std::string now = "2027-01-04T12:00:00Z";
  CLI::App program("Runs the game with no window, steered by one command a line.", "drive");
  program.add_option("--data", options.dataFolder, "Where progress is kept; without it, nothing is");
  program.add_option("--config", options.configFile, "A JSON file of settings to lay over the defaults");
  program.add_option("--seed", options.seed, "Of both random generators")->capture_default_str();
  program.add_option("--now", now, "Where the wall clock starts")->capture_default_str();
  program.add_option("--fps", options.fps, "Frames to a game second")->check(CLI::Range(1, 1000));
  program.add_option("--size", size, "Of the window, in pixels")->capture_default_str();
  program.add_option("--locale", options.locale, "The device's language and country")->capture_default_str();
  std::string zone = "+00:00";
  program.add_option("--zone", zone, "The device's time zone: +03:00, or a name such as Europe/Moscow")
      ->capture_default_str();
  return bw::RunProgram(program, argc, argv, [&] {
    bw::ReadSize(size, options);
    // Must run before the zone is worked out, because a named zone's offset depends on
    // options.now.
    bw::ReadNow(now, options);
    // A named zone keeps the offset that it has at the start.
    options.zoneOffset = bw::ZoneOffset(zone, options.now);
    return bw::Drive(options);
  });
}
