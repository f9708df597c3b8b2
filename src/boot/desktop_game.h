#pragma once

#include <cstdint>
#include <string>

namespace bw {

struct LaunchOptions {
  std::string dataFolder;
  std::string configFile;
  uint64_t seed = 0;
};

// Runs the game in a window until the player quits. Throws with one line for the player when it cannot start.
void RunDesktopGame(const LaunchOptions& options);

}  // namespace bw
