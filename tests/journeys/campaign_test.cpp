#include <gmock/gmock.h>

#include "base/text.h"
#include "harness/simulation.h"
#include "journeys/campaign.h"
#include "support/game_test.h"

namespace bw {
namespace {

// The bot plays the real levels from a fresh install, through the menu, the map and every window on its way.
class CampaignJourney : public GameTest {
 protected:
  void PlayThroughLevel(int last) {
    StartEngine().Launch();
    Campaign campaign(*game);
    campaign.Run("settle");
    // A level takes a few steps even when it is lost a few times; far more means going round in circles.
    const int mostSteps = last * 60;
    int steps = 0;
    for (; campaign.LevelsWon() < last; ++steps) {
      ASSERT_LT(steps, mostSteps) << Format("{0} levels won", campaign.LevelsWon());
      campaign.Step();
    }
    while (!campaign.Run("state").GetStrings("windows").empty()) campaign.Step();
    for (const char* window : {"Startup", "LevelStart", "WinLevel", "Treasure", "ItemFound", "Rate"})
      EXPECT_GT(campaign.WindowsSeen().count(window), 0u) << window;
  }
};

using LongCampaignJourney = CampaignJourney;

TEST_F(CampaignJourney, FromAFreshInstallThroughLevel25) {
  PlayThroughLevel(25);
}

TEST_F(LongCampaignJourney, FromAFreshInstallThroughLevel200) {
  PlayThroughLevel(200);
}

}  // namespace
}  // namespace bw
