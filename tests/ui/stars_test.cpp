/*
 * Checks the trade of stars for bags at twenty stars a bag. ArriveWith sets the stars, the opened
 * bags and the count last shown, then opens the map; OpenOfferedBags takes what the stars window
 * offers, and the tests compare the coins gained, the bags opened and what is left.
 */
#include "progress/user_data.h"
#include "ui/screen_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StarsTest : public ScreenTest {
 protected:
  void ArriveWith(int stars, int bags, int shownLastTime) {
    StartGame();
    // Rounds up, as a skipped level brings three stars; the surplus then comes off the first
    // level. For 65 stars, 22 levels give 66, so one is taken away.
    SkipLevels((stars + 2) / 3);
    auto& seasons = UserDataHolder::Data().Seasons;
    seasons[0].Levels[0].Stars -= UserDataHolder::GetTotalStarsCount() - stars;
    for (auto& season : seasons) season.OpenedBags = {};
    for (int bag = 0; bag < bags; ++bag) UserDataHolder::SetMapBagOpened(bag / 3, bag % 3);
    UserDataHolder::SetPrevStarsWindowValue(shownLastTime);
    OpenScreen(*game, "map");
  }

  // The coins of each bag that the stars window offers.
  std::vector<int> OpenOfferedBags() {
    std::vector<int> gains;
    // Ends as soon as anything but a lone Get is offered, be it Close or no window at all.
    while (!Windows().empty() && game->Buttons() == std::vector<std::string>{"Get"}) {
      const int before = UserDataHolder::GetCoins();
      Press("Get");
      gains.push_back(UserDataHolder::GetCoins() - before);
      Press("Close");
    }
    return gains;
  }
};

TEST_F(StarsTest, SixtyFiveStarsOpenThreeBagsInARow) {
  ArriveWith(65, 0, 0);
  EXPECT_EQ(TextOf("TopBar/Stars/Label"), "65/20");
  EXPECT_TRUE(NodeAt("TopBar/Stars/Glow").IsActive());
  EXPECT_THAT(game->Texts(), Contains("You have 65 stars"));

  EXPECT_THAT(OpenOfferedBags(), ElementsAre(100, 200, 300));
  Press("Close");
  EXPECT_EQ(TextOf("TopBar/Stars/Label"), "5/20");
  EXPECT_FALSE(NodeAt("TopBar/Stars/Glow").IsActive());
  EXPECT_EQ(UserDataHolder::GetPrevStarsWindowValue(), 65);
}

TEST_F(StarsTest, TheWindowClosesWithTheBagThatTakesTheLastStar) {
  // Two opened bags have used 40 of the 60 stars, so the one bag left takes exactly the last 20.
  ArriveWith(60, 2, 40);
  EXPECT_THAT(OpenOfferedBags(), ElementsAre(300));
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(StarsTest, AStaleCountNeitherSkipsABagNorGivesAnUnearnedOne) {
  // The right number of bags follows from the stars alone, 25 / 20 = 1 and 45 / 20 = 2, whatever
  // was shown last time. With three bags opened on 25 stars it even goes back to 1.
  const struct {
    int stars, bags, shownLastTime, bagsAfter;
  } cases[] = {{25, 0, 20, 1}, {45, 0, 44, 2}, {25, 1, 65, 1}, {25, 1, 30, 1}, {25, 3, 60, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownLastTime);
    ArriveWith(c.stars, c.bags, c.shownLastTime);
    if (Windows().empty()) Press("TopBar/Stars");
    OpenOfferedBags();
    EXPECT_EQ(UserDataHolder::GetOpenedBagsCount(), c.bagsAfter);
    EXPECT_THAT(game->Buttons(), ElementsAre("Close"));
  }
}

}  // namespace
}  // namespace bw
