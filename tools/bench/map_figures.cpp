#include <algorithm>
#include <stdexcept>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "engine/services.h"
#include "harness/shortcuts.h"
#include "harness/simulation.h"
#include "platform/display.h"
#include "progress/user_data_holder.h"

namespace bw {

// Wheels the map from its first season to its last at the speed of a hard fling. The frame times cover
// updating and building the draw list; some of the frames are also drawn, so that the memory includes the
// textures.
void MeasureMap() {
  constexpr int LEVELS = GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON;
  constexpr int FRAMES_PER_SEASON = 16;
  constexpr float NOTCHES_PER_SEASON = 12;
  constexpr int DRAWN_EVERY = 4;
  Simulation game;
  game.LaunchToMenu();
  SkipLevels(LEVELS - 1);
  UserDataHolder::Session().seasonFromCollection = 1;
  OpenScreen(game, "map");

  std::vector<double> frames;
  for (int season = 1; season <= GameConstants::MAX_SEASON_COUNT + 1; ++season) {
    for (int frame = 0; frame < FRAMES_PER_SEASON; ++frame) {
      const DrawList* drawList = nullptr;
      frames.push_back(MillisecondsOf([&] {
        GetInput().Wheel(-NOTCHES_PER_SEASON / FRAMES_PER_SEASON);
        game.Step();
        drawList = &game.BuildFrame();
      }));
      if (frame % DRAWN_EVERY == 0) GetDisplay().Present(*drawList);
    }
    if (season == 20) Report("map_rss_season_20_mb", ResidentMegabytes(), "MB");
    if (season == 140) Report("map_rss_season_140_mb", ResidentMegabytes(), "MB");
  }
  if (std::ranges::count(game.Buttons(), "Level5300") == 0)
    throw std::runtime_error("the map's end was not reached");
  Report("map_rss_season_265_mb", ResidentMegabytes(), "MB");
  Report("map_scroll_p99_ms", Percentile(frames, 0.99), "ms");
  Report("map_scroll_max_ms", Percentile(frames, 1), "ms");
}

}  // namespace bw
