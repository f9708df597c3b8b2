#include <sys/stat.h>

#include "bench/bench.h"
#include "boot/installation.h"
#include "harness/simulation.h"
#include "platform/temp_folder.h"
#include "progress/user_data_holder.h"

namespace bw {

// The store's write-ahead log after the largest record is saved 3,000 times back to back, as a player who
// buys boosters as fast as the taps go. Only its own limit keeps the log from growing with every save.
void MeasureStoreLog() {
  const TempFolder folder;
  {
    const Simulation game({.dataFolder = folder.Path()});
    UserDataHolder::LoadUserData();
    UserDataHolder::Cheat(GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON);
    for (int save = 0; save < 3000; ++save) UserDataHolder::AddBonus(BonusTypes::Mixer, 1);
    struct stat log{};
    stat((StorePath(folder.Path()) + "-wal").c_str(), &log);
    Report("wal_mb", static_cast<double>(log.st_size) / (1 << 20), "MB");
  }
}

}  // namespace bw
