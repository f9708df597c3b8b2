/*
 * Reads the command line into LaunchOptions and runs the desktop game with them.
 */
#include <random>

#include "boot/command_line.h"
#include "boot/desktop_game.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  // These defaults are set before the options are bound, so that the help shows the real folder;
  // without --seed each start draws a random one.
  bw::LaunchOptions options{.dataFolder = bw::Files::UserDataFolder("bramblewick"),
                            .seed = std::random_device()()};
  CLI::App program("A match-3 game on a farm.", "bramblewick");
  program.add_option("--data", options.dataFolder, "Where progress is kept")->capture_default_str();
  program.add_option("--config", options.configFile, "A JSON file of settings to lay over the defaults");
  program.add_option("--seed", options.seed, "Repeats the same boards");
  return bw::RunProgram(program, argc, argv, [&] {
    bw::RunDesktopGame(options);
    return 0;
  });
}
