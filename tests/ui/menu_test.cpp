/*
 * Works the main menu as a player does and checks where it leads: scenes, windows, texts and kept
 * choices. A test starts the game, presses controls by name or calls the menu's controller
 * directly, lets the game settle and reads the result. A second StartGame within a test stands for
 * a restart, so whatever still holds after it was kept in the user data.
 */
#include "app/app_controller.h"
#include "server/hub/social_worker.h"
#include "ui/menu/menu_gui_controller.h"
#include "ui/screen_test.h"
#include "ui/stars/map_bag_hint_window.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using MenuTest = ScreenTest;

MenuGUIController& Menu() {
  return *GetScene().Stage().FindComponent<MenuGUIController>();
}

TEST_F(MenuTest, PlayStartsTheFirstLevelUntilItIsWon) {
  StartGame();
  Menu().PlayButtonSequence();
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "game");
  // Entering the level takes one of the five lives.
  EXPECT_EQ(UserDataHolder::GetLives(), 4);

  StartGame();
  SkipLevels(1);
  Menu().PlayButtonSequence();
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "map");
}

TEST_F(MenuTest, SignedOutEveryPlayAsksToSignInAndGoesOnWithout) {
  StartGame();
  SkipLevels(1);
  // The order matters: the first Play after the start asks with AppStart, and the next one, after
  // Exit has led back to the menu, with PlayWithFriends.
  for (const auto reason : {AuthWindowDocking::AppStart, AuthWindowDocking::PlayWithFriends}) {
    Press("Play");
    EXPECT_THAT(Windows(), ElementsAre(WindowType::Auth));
    EXPECT_EQ(UserDataHolder::Session().loginReason, reason);
    Press("Close");
    ASSERT_EQ(GetScene().ScreenName(), "map");
    Press("Exit");
  }
}

TEST_F(MenuTest, TheMenuFollowsTheSignInsAndSignOutsOfTheHub) {
  StartGame();
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  Menu().OnLoginWindowClosed(SocialNetworkType::None);
  EXPECT_FALSE(NodeAt("Indicator").IsActive());
  Menu().OnLoginWindowClosed(SocialNetworkType::OK);
  EXPECT_TRUE(NodeAt("Indicator").IsActive());
  hub.Login(SocialNetworkType::OK, {});
  game->Settle();
  EXPECT_FALSE(NodeAt("Indicator").IsActive());

  // The label is overwritten so that "Play" can come back only if the logout makes the menu write
  // its text again.
  NodeAt("Play/Label").RequireComponent<Text>().SetText("?");
  hub.Logout();
  game->Settle();
  EXPECT_EQ(TextOf("Play/Label"), "Play");
}

TEST_F(MenuTest, ALateRefreshNeitherPaysTheReturnRewardTwiceNorLiftsItsShadow) {
  StartGame();
  UserDataHolder::WriteUserData();
  options.now = DateTime(2027, 3, 1, 12);
  StartGame();
  Menu().SetMonitorVK(true);
  game->Wait(11);
  Menu().OnLoginRefreshFinished();
  game->Settle();
  EXPECT_THAT(Windows(), ElementsAre(WindowType::LongReturnReward));
  // Menu buttons in this list would mean that the shadow no longer covers them.
  EXPECT_THAT(game->Buttons(), ElementsAre("Close"));

  const int coins = UserDataHolder::GetCoins();
  Press("Close");
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1200);
}

TEST_F(MenuTest, SwitchesActAtOnceIgnoreASecondPressAndLast) {
  StartGame();
  Press("Settings");
  game->Tap("Music");
  EXPECT_EQ(game->Music(), "");
  // There is no settling between the two taps: the second comes too soon and must be ignored, or
  // the music would be on again after the restart.
  game->Tap("Music");
  game->Wait(1);
  Press("Sound");

  StartGame();
  EXPECT_FALSE(UserDataHolder::Options().Music);
  EXPECT_FALSE(UserDataHolder::Options().Sound);
  EXPECT_EQ(game->Music(), "");
}

TEST_F(MenuTest, ALanguageIsChosenKeptAndFoundAgainInTheList) {
  options.locale = "ja_JP";
  StartGame();
  Press("Settings");
  Press("Language");
  EXPECT_THAT(game->Buttons(), Contains("JA"));
  Press("FR");
  EXPECT_THAT(Windows(), ElementsAre(WindowType::Settings));
  EXPECT_THAT(game->Texts(), Contains("Langue"));

  // The device locale is still ja_JP, so French here shows that the kept choice goes before it.
  StartGame();
  EXPECT_THAT(game->Texts(), Contains("Jouer"));

  // Arabic comes last, below the fold, and only the player can choose it.
  Press("Settings");
  Press("Language");
  game->Drag({0, -500}, {0, 500}, 0.1f);
  game->Settle();
  Press("AR");
  EXPECT_THAT(game->Texts(), Contains("اللغة"));
}

TEST_F(MenuTest, TheWindowsThatNothingOpensStillWork) {
  StartGame();
  const int coins = UserDataHolder::GetCoins();
  WindowsController::GetInstance().ShowWindow(WindowType::PathNotes);
  game->Settle();
  Press("Get");
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 500);

  // The label shows what is still missing, 20 - 12 = 8.
  Instantiate<MapBagHintWindow>("windows/stars_left", GetScene().Stage()).Init("12/20");
  EXPECT_EQ(TextOf("StarsLeft"), "Stars to go: 8");
}

}  // namespace
}  // namespace bw
