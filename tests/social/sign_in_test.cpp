/*
 * Follows a player through signing in, failing, retrying, switching networks and signing out, from
 * the sign-in window as well as from the settings. The checks join three places that have to
 * agree: the hub's idea of who is signed in, the session kept in the key-value store, and the
 * windows and buttons on screen. Where a state in the middle of a sign-in matters, a test uses a
 * bare tap, because Press would settle the game first.
 */
#include "platform/network.h"
#include "social/sign_in/auth_window.h"
#include "social/social_test.h"

namespace bw {
namespace {

using enum WindowType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using SignInTest = EveryNetworkTest;
INSTANTIATE_TEST_SUITE_P(Networks, SignInTest, NETWORKS, NameOfNetwork);

// The gift of 1000 coins is paid for the first sign-in only. The same total is expected after a
// restart and again after signing out and back in.
TEST_P(SignInTest, PaysOnceRestoresAfterARestartAndSignsOut) {
  Start();
  SkipLevels(3);
  const int coins = UserDataHolder::GetCoins();
  Press("Play");
  Press(NameOf(network));
  PressWhenOffered("Confirm");
  EXPECT_THAT(Windows(), ElementsAre(AuthSuccess));
  Press("Close");
  EXPECT_EQ(GetScene().ScreenName(), "map");
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1000);
  EXPECT_EQ(Hub().AppFriends().size(), 4u);
  // Facebook gives no list of friends to invite, as its own dialog picks them; the other two give
  // 19.
  EXPECT_EQ(Hub().InvitableFriends().size(), network == Network::Facebook ? 0u : 19u);
  const Json player =
      sandbox.Control("server", "player", Json::Object({{"ppid", Hub().GetSocialData().UserId}}));
  EXPECT_EQ(player.GetString("first_name"), "Robin");
  // The three levels passed before the sign-in have reached the server under season 0.
  EXPECT_EQ(player["levels_complete"]["0"].Size(), 3u);
  const std::string session = GetStore().GetString(KeyOf(network));
  EXPECT_EQ(Json::Parse(session).GetString("user_id"), Hub().GetSocialData().UserId);

  // No network is pressed this time: the stored session alone signs the player in, and it stays
  // unchanged in the store.
  Start();
  Press("Play");
  Rest();
  EXPECT_TRUE(Hub().IsLogined());
  EXPECT_EQ(GetStore().GetString(KeyOf(network)), session);
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1000);

  Press("Exit");
  Press("Settings");
  Press("Logout");
  Until([&] { return !ShowsSpinner(); });
  EXPECT_FALSE(Hub().WasLoginedBefore() || Offers("Logout") || GetStore().Has(KeyOf(network)));
  Press("Close");
  Press("Play");
  Press(NameOf(network));
  // There is no success window to close on this second sign-in, since there is no gift to show.
  // The map follows at once.
  PressWhenOffered("Confirm");
  EXPECT_EQ(GetScene().ScreenName(), "map");
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 1000);
}

// The call for the profile fails twice, first by coming too late and then with an error, and the
// third attempt works. A failed attempt must leave no session behind, or a restart would take the
// player for signed in.
TEST_P(SignInTest, TroubleEndsInTheFailureWindowAndARetryWorks) {
  const std::string profileCall = network == Network::Facebook ? "/me"
                                  : network == Network::VK     ? "users.get"
                                                               : "fb.do";
  Start();
  Press("Play");
  sandbox.Fault(ServiceOf(network), "delay", Json::Object({{"match", profileCall}}));
  game->Tap(NameOf(network));
  AwaitWindows({Auth, AuthFail});
  // The body carries the error both nested and at the top level, so one text serves all three
  // networks.
  Replace(network, profileCall, R"({"error": {"error_code": 1}, "error_code": 1})");
  game->Tap("Retry");
  AwaitWindows({Auth, AuthFail});
  EXPECT_FALSE(GetStore().Has(KeyOf(network)) || Hub().WasLoginedBefore());

  Press("Retry");
  Until([&] { return Offers("Confirm"); });
  EXPECT_FALSE(ShowsSpinner());
  // The cross still shows the gift, and the level then starts once.
  PressWhenOffered("Close");
  Press("Close");
  // A player with no levels passed goes straight into the game, whereas three passed levels lead
  // to the map.
  EXPECT_EQ(GetScene().ScreenName(), "game");
  EXPECT_EQ(UserDataHolder::GetLives(), 4);
}

using AccountTest = SocialTest;

// Signing in to OK while Facebook is current asks for a confirmation and then removes the Facebook
// session, stored under "FB". The pages are opened in the order of the two sign-ins.
TEST_F(AccountTest, SwitchingNetworkLeavesOnlyTheNewSession) {
  Start();
  Press("Settings");
  Press("Facebook");
  Rest();
  Press("OK");
  Press("Confirm");
  Rest();
  EXPECT_EQ(Hub().GetCurrentType(), Network::OK);
  EXPECT_TRUE(GetStore().Has("OK") && !GetStore().Has("FB") && !ShowsSpinner());
  EXPECT_THAT(game->GetVirtualDevice().openedLinks,
              ElementsAre(testing::EndsWith("/facebook/game"), testing::EndsWith("/ok/game")));
  EXPECT_THAT(game->Texts(), testing::Contains("Robin"));
}

TEST_F(AccountTest, WhileASignInReplacesASessionTheSignOutButtonIsGone) {
  Start();
  const std::string signOut = LangManager::GetText(LangElement::LogoutLabel);
  Press("Settings");
  Press("Facebook");
  Rest();
  EXPECT_THAT(game->Texts(), testing::Contains(signOut));

  // Five seconds on the profile call hold open the gap between the end of the old session and the
  // answer for the new one, and the checks below look into that gap.
  sandbox.Fault("ok", "delay", Json::Object({{"match", "fb.do"}, {"seconds", 5}}));
  game->Tap("OK");
  Until([&] { return Offers("Confirm"); });
  game->Tap("Confirm");
  // The old session ends before the new network answers.
  Until([] { return !Hub().WasLoginedBefore(); });
  EXPECT_TRUE(ShowsSpinner());
  EXPECT_THAT(game->Texts(), Not(testing::Contains(signOut)));
  Rest();
  EXPECT_EQ(Hub().GetCurrentType(), Network::OK);
  EXPECT_THAT(game->Texts(), testing::Contains(signOut));
}

// The cross is held back at first and appears after about two seconds. Closing then leaves the
// sign-in running, and its late answer must neither open a window nor keep the buttons locked for
// the next attempt.
TEST_F(AccountTest, ASignInThatOutlivesItsWindowFreesTheButtons) {
  Start();
  SkipLevels(3);
  Press("Play");
  sandbox.Fault("ok", "delay", Json::Object({{"match", "fb.do"}}));
  game->Tap("OK");
  EXPECT_FALSE(Offers("Close"));
  game->Wait(2.2f);
  game->Tap("Close");
  EXPECT_TRUE(UserDataHolder::Session().authWindowWasForcedExit);
  Rest();
  EXPECT_THAT(Windows(), IsEmpty());

  Press("Level4");
  Press("VK");
  PressWhenOffered("Confirm");
  Press("Close");
  EXPECT_THAT(Windows(), ElementsAre(LevelStart));
  // Once signed in, the level window offers to invite friends in place of the sign-in button.
  EXPECT_TRUE(Offers("InviteFriends") && !Offers("VK"));
  EXPECT_FALSE(UserDataHolder::Session().authWindowWasForcedExit);
}

// SimpleCloseWindow passes the given network to the first callback and closes. It starts no
// sign-in and does not call the menu callback.
TEST_F(AccountTest, ASimpleCloseOnlyHandsTheNetworkOver) {
  Start();
  std::vector<Network> chosen;
  bool menuCalled = false;
  AuthWindow& window = AuthWindow::Show([&](Network type) { chosen.push_back(type); },
                                        AuthWindowDocking::Other, [&] { menuCalled = true; });
  game->Settle();
  window.SimpleCloseWindow(Network::VK);
  game->Settle();
  EXPECT_THAT(chosen, ElementsAre(Network::VK));
  EXPECT_FALSE(menuCalled || Hub().IsProcessContinue(SocialProccesType::Login));
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(AccountTest, WithNoServicesNothingIsEverStuck) {
  // With no configuration every attempt to sign in fails, and each path must still end with its
  // windows closed and no spinner.
  options.configFile.clear();
  options.locale = "en_US";
  Start();
  SkipLevels(3);
  Press("Settings");
  Press("Facebook");
  // The settings window only unlocks: no page opens and no failure window covers it.
  EXPECT_THAT(Windows(), ElementsAre(Settings));
  EXPECT_FALSE(ShowsSpinner());
  EXPECT_THAT(game->GetVirtualDevice().openedLinks, IsEmpty());
  Press("Close");

  Press("Play");
  Press("Facebook");
  EXPECT_THAT(Windows(), ElementsAre(Auth, AuthFail));
  Press("Close");
  ASSERT_EQ(GetScene().ScreenName(), "map");

  // Each text is a chain of presses separated by spaces. The pause afterwards gives late answers
  // time to arrive before the last Close, which must leave no window open.
  for (const auto& taps :
       {"Level4 Facebook Retry Close", "Quest Login Facebook Close Share", "Settings GameCenter Login"}) {
    for (const std::string& control : Split(taps, ' ')) Press(control);
    game->Wait(3);
    EXPECT_FALSE(ShowsSpinner()) << taps;
    Press("Close");
    EXPECT_THAT(Windows(), IsEmpty()) << taps;
  }

  // When the network itself is out of reach the player gets the information window and not the
  // sign-in failure.
  GetNetwork().OverrideReachable(false);
  Press("Level4");
  Press("Facebook");
  EXPECT_THAT(Windows(), ElementsAre(LevelStart, Info));
}

}  // namespace
}  // namespace bw
