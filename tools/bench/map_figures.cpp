#include <cstdlib>
#include <stdexcept>

#include "bench/bench.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "harness/shortcuts.h"
#include "harness/simulation.h"
#include "platform/display.h"
#include "platform/draw_list.h"
#include "progress/user_data_holder.h"

namespace bw {

// Wheels the map from its first season to its last and back at the speed of a hard fling. The frame times
// cover updating and building the draw list; some of the frames are also drawn, so that the memory includes
// the textures.
void MeasureMap() {
  constexpr int LEVELS = GameConstants::MAX_SEASON_COUNT * GameConstants::MAX_LEVEL_IN_SEASON;
  constexpr int FRAMES_PER_SEASON = 16;
  constexpr float NOTCHES_PER_SEASON = 12;
  constexpr int DRAWN_EVERY = 16;
  Simulation game;
  game.LaunchToMenu();
  SkipLevels(LEVELS - 1);
  UserDataHolder::Session().seasonFromCollection = 1;
  OpenScreen(game, "map");
  // The player sees the map before it can be scrolled: its first draw list, which sets every text in sight,
  // belongs to its opening.
  Report("map_first_frame_ms", MillisecondsOf([&] { game.BuildFrame(); }), "ms");

  std::vector<double> frames;
  const auto scroll = [&](int seasons, const std::string& levelReached) {
    const float notches = (seasons > 0 ? -NOTCHES_PER_SEASON : NOTCHES_PER_SEASON) / FRAMES_PER_SEASON;
    for (int frame = 0; frame < std::abs(seasons) * FRAMES_PER_SEASON; ++frame) {
      const DrawList* drawList = nullptr;
      frames.push_back(MillisecondsOf([&] {
        GetInput().Wheel(notches);
        game.Step();
        drawList = &game.BuildFrame();
      }));
      if (frame % DRAWN_EVERY == 0) GetDisplay().Present(*drawList);
    }
    if (!GetScene().Stage().Find(levelReached)) throw std::runtime_error(levelReached + " was not reached");
  };
  scroll(50, "Level1001");
  Report("map_rss_season_50_mb", ResidentMegabytes(), "MB");
  scroll(216, "Level5300");
  Report("map_rss_season_265_mb", ResidentMegabytes(), "MB");
  scroll(-266, "Level1");
  Report("map_rss_back_at_season_1_mb", ResidentMegabytes(), "MB");
  Report("map_scroll_p99_ms", Percentile(frames, 0.99), "ms");
  Report("map_scroll_max_ms", Percentile(frames, 1), "ms");
}

}  // namespace bw
