#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "bench/bench.h"
#include "boot/command_line.h"
#include "platform/temp_folder.h"

namespace {

struct Group {
  std::string name;
  void (*measure)();
};

const Group GROUPS[] = {
    {"start", bw::MeasureStart},     {"engine", bw::MeasureEngine},
    {"drawing", bw::MeasureDrawing}, {"frames", bw::MeasureDrawnFrames},
    {"data", bw::MeasureData},       {"map", bw::MeasureMap},
    {"levels", bw::MeasureLevels},   {"simulation", bw::MeasureSimulation},
    {"memory", bw::MeasureMemory},   {"store", bw::MeasureStoreLog},
};

// What bench starts itself with, as it starts the floor, to measure the game from the outside.
const Group SERVERS[] = {
    {"start", bw::ServeStart},
    {"drawing", bw::ServeDrawing},
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names;
  for (const Group& group : GROUPS) names.push_back(group.name);
  CLI::App program("Measures the game and prints one figure a line.", "bench");
  program.add_option("groups", names, "What to measure; everything by default")->check(CLI::IsMember(names));
  std::string serve;
  program.add_option("--serve", serve)->group("");
  return bw::RunProgram(program, argc, argv, [&] {
    if (!serve.empty()) {
      const auto server = std::ranges::find(SERVERS, serve, &Group::name);
      if (server == std::end(SERVERS)) throw std::runtime_error("Nothing to serve as " + serve);
      server->measure();
      return 0;
    }
    // A cache of its own, which starts empty as a new player's does, and leaves the player's alone.
    const bw::TempFolder cache;
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    // Each group gets a process of its own, so that none inherits another's warm caches or memory.
    for (const Group& group : GROUPS) {
      if (std::ranges::count(names, group.name) == 0) continue;
      const pid_t child = fork();
      if (child == 0) {
        group.measure();
        // Past the parent's objects, such as the cache's folder, which are the parent's to remove.
        std::cout.flush();
        _exit(0);
      }
      int status = 0;
      if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) return 1;
    }
    return 0;
  });
}
