/*
 * Checks the panels around the map: coins, lives, unlimited lives and the options that roll out. A
 * test changes the user data behind a panel or taps it, lets time run, and compares what is shown
 * part-way and at the end. Wait runs the game itself, while advancing the wall clock stands for
 * time spent away.
 */
#include <algorithm>

#include "base/text.h"
#include "engine/widgets/image.h"
#include "ui/panels/coins_fly_animation.h"
#include "ui/screen_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::Not;

class PanelsTest : public ScreenTest {
 protected:
  // With three levels passed, Level4 can be pressed to cover the map with a window.
  PanelsTest() { StartOnMap(3); }

  static int ShownCoins() { return std::stoi(TextOf("TopBar/Coins/Label")); }
  // A negative price adds coins: BuyMoves(50) takes 50 away, so BuyMoves(-100) gives 100.
  static void GainCoins(int coins) { UserDataHolder::BuyMoves(-coins); }
  static long FlyingCoins() {
    return std::ranges::count(GetScene().Stage().Children(), "FlyingCoin",
                              [](auto& node) { return node->Name(); });
  }
};

TEST_F(PanelsTest, ALossShowsAtOnceAndGainsWaitUntilTheyCanBeWatched) {
  const int start = ShownCoins();
  UserDataHolder::BuyMoves(50);
  EXPECT_EQ(ShownCoins(), start - 50);

  Press("Level4");
  GainCoins(100);
  GainCoins(150);
  game->Wait(3);
  // Tap and not Press, since settling would run past the count sampled here: the old number at 0.5
  // s, one in between at 0.9 s, the final one at 1.9 s. The two gains count as one, 100 + 150 =
  // 250, which takes start - 50 to start + 200.
  game->Tap("Close");
  game->Wait(0.5f);
  EXPECT_EQ(ShownCoins(), start - 50);
  game->Wait(0.4f);
  EXPECT_THAT(game->Texts(), Contains("+250"));
  EXPECT_GT(ShownCoins(), start - 50);
  EXPECT_LT(ShownCoins(), start + 200);
  game->Wait(1);
  EXPECT_EQ(ShownCoins(), start + 200);
  EXPECT_FALSE(GetScene().Stage().Find("CoinsGain"));
}

TEST_F(PanelsTest, OnlyTheTopWindowsOwnPanelCountsUpWhileItIsOpenAndEveryPunchEndsAtRest) {
  const int start = ShownCoins();
  WindowsController::GetInstance().ShowWindow(WindowType::BuyLives);
  game->Settle();
  GainCoins(100);
  game->Wait(2);
  EXPECT_EQ(ShownCoins(), start);
  // The window's own panel is the one in sight, so it counts at once.
  EXPECT_EQ(TextOf("BuyLivesWindow/Coins/Label"), ToText(start + 100));

  Press("Close");
  ASSERT_TRUE(game->WaitUntil([&] { return ShownCoins() == start + 100; }));
  // The second gain's punch cuts into the first one's.
  GainCoins(50);
  // This lands in the middle of the second punch. A punch that took the already changed scale for
  // its rest would not end at exactly 1.
  game->Wait(0.8f);
  EXPECT_NE(NodeAt("TopBar/Coins").scale, Vec2(1, 1));
  game->Wait(1);
  EXPECT_EQ(ShownCoins(), start + 150);
  EXPECT_EQ(NodeAt("TopBar/Coins").scale, Vec2(1, 1));
}

TEST_F(PanelsTest, AHandfulOfCoinsFliesAndLeavesNothingBehind) {
  // Pairs of coins and the icons expected for them: nothing flies for 0, and 1000 coins still give
  // just eight.
  for (const auto& [coins, icons] : {std::pair{0, 0}, {5, 3}, {45, 4}, {1000, 8}}) {
    CoinsFlyAnimation::Fly(NodeAt("Collection/Icon").GetComponent<Image>(), coins);
    EXPECT_EQ(FlyingCoins(), icons);
    game->Wait(1.2f);
    EXPECT_EQ(FlyingCoins(), 0);
  }
}

TEST_F(PanelsTest, ALifeComesBackWhileTheMapIsOpen) {
  EXPECT_EQ(TextOf("LivesCommon/Label"), "Full");
  UserDataHolder::StartBattle();
  // After 1790 seconds less than ten are left of the wait for a life, so the label starts with
  // 00:0 and the 13 seconds below outlast it.
  game->WallClock().Advance(TimeSpan::FromSeconds(1790));
  OpenScreen(*game, "map");
  EXPECT_EQ(TextOf("LivesCommon/Count"), "4");
  EXPECT_THAT(TextOf("LivesCommon/Label"), testing::StartsWith("00:0"));
  EXPECT_TRUE(NodeAt("LivesCommon/Plus").IsActive());

  game->Wait(13);
  EXPECT_EQ(TextOf("LivesCommon/Count"), "5");
  EXPECT_FALSE(NodeAt("LivesCommon/Plus").IsActive());
  EXPECT_THAT(game->TakeSounds(), Contains(testing::HasSubstr("life_restored")));
}

TEST_F(PanelsTest, TheCountdownOfUnlimitedLivesEndsThem) {
  UserDataHolder::UpdateLocalUnlimActionPurchase(90);
  UserDataHolder::PlayerUnlimChanged.Raise();
  EXPECT_EQ(TextOf("LivesUnlimited/TimerText"), "01:30");
  EXPECT_THAT(game->Buttons(), Not(Contains("Lives")));

  // The first return after a grant costs nothing.
  GetScene().NotifyPause(true);
  GetScene().NotifyPause(false);
  GetScene().NotifyPause(true);
  // This absence takes 80 of the 90 seconds; the 3 waited next leave about 7, which the last 10
  // use up.
  game->WallClock().Advance(TimeSpan::FromSeconds(80));
  GetScene().NotifyPause(false);
  game->Wait(3);
  EXPECT_THAT(TextOf("LivesUnlimited/TimerText"), testing::StartsWith("00:0"));
  game->Wait(10);
  EXPECT_FALSE(UserDataHolder::GetLocalUnlimUnlimStatus());
  EXPECT_TRUE(NodeAt("LivesCommon").IsActive());
}

TEST_F(PanelsTest, ATapDuringTheRollLeavesTheOptionsInTheirPlaces) {
  game->Tap("Settings");
  // This tap comes while the options are still rolling out; the place read below must match the
  // one after a close and a new opening.
  game->TapAt({0, 0});
  game->Settle();
  const Vec2 place = NodeAt("Options/Skin").position;
  Press("Skin");
  EXPECT_EQ(UserDataHolder::Options().TileType, TileTypeOption::WithEyes);

  game->TapAt({0, 0});
  game->Settle();
  EXPECT_THAT(game->Buttons(), Not(Contains("Skin")));
  Press("Settings");
  EXPECT_EQ(NodeAt("Options/Skin").position, place);
  Press("Music");
  EXPECT_EQ(game->Music(), "");

  StartGame();
  EXPECT_EQ(UserDataHolder::Options().TileType, TileTypeOption::WithEyes);
  EXPECT_FALSE(UserDataHolder::Options().Music);
}

}  // namespace
}  // namespace bw
