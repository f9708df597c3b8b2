#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The commands of `levels`. Those that answer false have said what is wrong.
namespace bw {

struct LevelsOptions {
  // In rising order.
  std::vector<int> levels;
  uint64_t seed = 1;
  int workers = 1;
};

struct ReportOptions {
  std::string folder = "build/levels";
  // For each level.
  int plays = 30;
  // Spread evenly over the levels.
  int boards = 240;
};

// Each command mixes one of these into its seeds, so that none replays another's games.
enum SeedUse : uint64_t { CALIBRATION_SEEDS = 1, PROOF_SEEDS, REPORT_SEEDS };

// Rewrites these levels in the season files, and keeps the others.
void GenerateLevels(const LevelsOptions& options);
bool VerifyLevels(const LevelsOptions& options);
bool ReportOnLevels(const LevelsOptions& options, const ReportOptions& report);

}  // namespace bw
