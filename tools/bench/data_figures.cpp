#include "bench/bench.h"
#include "harness/simulation.h"
#include "level_data/level_loader.h"
#include "platform/temp_folder.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

template <class Work>
double MedianMilliseconds(Work work) {
  std::vector<double> samples(101);
  for (double& sample : samples) sample = MillisecondsOf(work);
  return Percentile(samples, 0.5);
}

}  // namespace

// The largest record that a player can have, on disk. Each save changes it, as real ones do.
void MeasureData() {
  const TempFolder folder;
  const Simulation game({.dataFolder = folder.Path()});
  UserDataHolder::LoadUserData();
  UserDataHolder::Cheat(GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON);
  Report("save_ms", MedianMilliseconds([] { UserDataHolder::AddBonus(BonusTypes::Mixer, 1); }), "ms");
  Report("progress_load_ms", MedianMilliseconds(UserDataHolder::LoadUserData), "ms");
  Report("season_load_ms", MedianMilliseconds([] { LevelLoader::LoadSeasonFromDisk(0); }), "ms");
}

}  // namespace bw
