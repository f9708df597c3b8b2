#include <gmock/gmock.h>

#include "base/text.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "support/game_test.h"

namespace bw {
namespace {

// Drawing must change nothing in play: the same seed and input give the same game, frame by frame, whether
// every frame is drawn or none is.
class DrawnPlay : public GameTest {
 protected:
  // From the launch of a fresh install, through level 1 that the bot plays to its end: both generators and
  // what drive tells of the state after each frame.
  std::vector<std::string> Play(bool drawn) {
    std::vector<std::string> frames;
    options.drawEveryFrame = drawn;
    options.dataFolder.clear();
    options.width = 270;
    options.height = 480;
    std::unique_ptr<Driver> driver;
    options.watchFrames = [&](int64_t) {
      // Copies, so that looking takes nothing from them.
      Random rules = game->GetEngine().rulesRandom;
      Random cosmetic = game->GetEngine().cosmeticRandom;
      frames.push_back(Format("{0} {1} {2}", rules.Next(), cosmetic.Next(), driver->Run("state").Dump()));
    };
    StartEngine();
    driver = std::make_unique<Driver>(*game);
    for (const char* line : {"settle", "level 1", "autoplay", "settle"}) {
      const Json reply = driver->Run(line);
      EXPECT_TRUE(reply.GetBool("ok")) << line << ": " << reply.Dump();
    }
    QuitGame();
    return frames;
  }
};

TEST_F(DrawnPlay, EveryFrameEqualsUndrawnPlay) {
  const std::vector<std::string> undrawn = Play(false);
  const std::vector<std::string> drawn = Play(true);
  ASSERT_GT(undrawn.size(), 500u);
  for (size_t frame = 0; frame < std::min(undrawn.size(), drawn.size()); ++frame)
    ASSERT_EQ(drawn[frame], undrawn[frame]) << "frame " << frame;
  EXPECT_EQ(drawn.size(), undrawn.size());
}

}  // namespace
}  // namespace bw
