/*
 * Plays the social features against the sandbox's networks: asking for lives, posting a win,
 * inviting friends, joining a group and loading portraits. A test signs in, presses controls by
 * name and waits for the game to settle, then compares the open windows with what the sandbox
 * recorded as sent. Those records outlast a restart of the game, so a test can start again and
 * still read earlier posts. A fault has to be set before the press that is meant to meet it.
 */
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "harness/window_samples.h"
#include "level_data/season_level.h"
#include "level_data/seasons_json_parser.h"
#include "platform/files.h"
#include "platform/network.h"
#include "progress/user_data.h"
#include "shop/bank/buy_lives_window.h"
#include "social/avatars/avatar_loader.h"
#include "social/invites/friend_node.h"
#include "social/invites/invite_window.h"
#include "social/social_test.h"
#include "support/fixtures.h"

namespace bw {
namespace {

using enum WindowType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using FriendsTest = EveryNetworkTest;
INSTANTIATE_TEST_SUITE_P(Networks, FriendsTest, NETWORKS, NameOfNetwork);

// OK sends to all four friends at once, while the other networks show a list in which 102 is
// unticked before Send, leaving 101, 103 and 104. Either way the request adds one life to the
// single life set here.
TEST_P(FriendsTest, AskingGivesALifeOnceADay) {
  StartOnMap(network);
  const auto openWithOneLife = [&] {
    UserDataHolder::Data().Lives = 1;
    // LiveTime moves with the clock, so the hours skipped between two starts do not lie between it
    // and the present.
    UserDataHolder::Data().LiveTime = GetClock().Now();
    BuyLivesWindow::Show(BuyLivesReason::Store);
    game->Settle();
  };
  openWithOneLife();
  Press("Free");
  if (network != Network::OK) {
    Press("Friend102");
    Press("Send");
  }
  AwaitWindows({});
  EXPECT_EQ(UserDataHolder::GetLives(), 2);
  // Recipients are gathered over all the requests, so it makes no difference whether a network
  // sends one request or several.
  std::vector<std::string> asked;
  for (const Json& request : Sent(network)) {
    EXPECT_EQ(request.GetString("kind"), "request");
    std::ranges::copy(request.GetStrings("to"), std::back_inserter(asked));
  }
  EXPECT_EQ(Join(asked, " "), network == Network::OK ? "101 102 103 104" : "101 103 104");

  // Counted from noon on 4 January, 23 hours gives 11:00 the next day and 25 hours gives 13:00.
  // Each round restarts the game, so the time of the last request has to come from the saved data.
  for (const int hours : {23, 25}) {
    options.now = DateTime(2027, 1, 4, 12).AddHours(hours);
    Start();
    openWithOneLife();
    EXPECT_EQ(Offers("Free"), hours > 24);
  }
}

// A win on level 4 opens the champion window, whose post is refused once and then goes through.
// The level comes from a fixture and is given 60 moves so that the bot can win it.
TEST_P(FriendsTest, TheChampionPostsAndTheHarvestCounts) {
  StartOnMap(network);
  Press("Level4");
  Rest();
  SeasonLevel level = SeasonsJsonParser::ParseLevelText(ReadFixture("journey/sure_win.json"));
  level.terms.moves = 60;
  StartLevelAs(*game, level, 4);
  Bot bot(1);
  ASSERT_EQ(Autoplay(*game, bot), PlayEnd::Won);
  UserDataHolder::Session().PlayerOrderAutoLaunchLevel = false;
  PressWhenOffered("Next");
  Rest();
  ASSERT_THAT(Windows(), Contains(Champion));

  // Each network posts through a different call, so the fault has to name the right one. It spends
  // itself on the first Share; the button then comes back, and the second Share makes the single
  // post counted below.
  sandbox.Fault(ServiceOf(network), "refuse",
                Json::Object({{"match", network == Network::Facebook ? "share"
                                        : network == Network::VK     ? "wall"
                                                                     : "dk"}}));
  Press("Share");
  PressWhenOffered("Share");
  // OK posts through a page, and a page that does not load is the web view's error.
  if (network == Network::OK) ExpectError("Error from webView: ");
  Until([] { return !WindowsController::GetInstance().IsWindowTypeActive(Champion); });
  ASSERT_EQ(Sent(network).size(), 1u);
  const std::string post = Sent(network)[0].DumpPretty();
  EXPECT_THAT(post, HasSubstr("Я чемпион уровня 4"));
  // VK takes an attachment list, a photo id followed by a link, while the other two get the
  // address of a picture.
  EXPECT_THAT(post,
              HasSubstr(network == Network::VK ? "photo-71_2,http" : "/content/storage/social/Camp.jpg"));

  const Json achievements = sandbox.Control("games", "achievements");
  EXPECT_TRUE(achievements.GetBool("Friends1") && achievements.Has("Sharing")) << achievements.Dump();
  // Which crops are collected depends on how the bot played, so only their sum is checked.
  int harvest = 0;
  for (const char* kind :
       {"Tomatoes", "Cucumbers", "Lemons", "Pumpkins", "Eggplants", "Blackberries", "Garlic"})
    harvest += achievements.GetInt(kind);
  EXPECT_GE(harvest, 3);
}

class InvitesTest : public SocialTest {
 protected:
  // Gives the ids in the order of the cards on the current page. The invite window has to be open,
  // because the found node is used without a check.
  static std::vector<std::string> FriendsShown() {
    std::vector<std::string> ids;
    for (const auto& card : GetScene().Stage().Find("VkInviteWindow/Friends")->Children())
      ids.push_back(card->RequireComponent<FriendNode>().GetId());
    return ids;
  }
};

TEST_F(InvitesTest, FacebookAndOkInviteThroughTheirOwnDialogs) {
  // Every round restarts the game and signs in to the next network. The Facebook request is still
  // on record after the OK round, which is why its filter can be checked after the loop.
  for (const Network network : {Network::Facebook, Network::OK}) {
    StartOnMap(network);
    Press("Invite");
    Until([&] { return !Sent(network).empty(); });
    EXPECT_EQ(Sent(network)[0].GetString("message"),
              LangManager::GetText(LangElement::invite_friends_message));
  }
  EXPECT_THAT(Sent(Network::Facebook)[0].GetStrings("filters"), ElementsAre("app_non_users"));
}

TEST_F(InvitesTest, VkFriendsArePagedSearchedAndInvitedOnce) {
  StartOnMap(Network::VK);
  Press("Invite");
  // The 19 friends fill pages of 9, 9 and 1. Left on the first page stays there, and so does Right
  // on the last: 9, 9, 1, 1.
  for (const auto& [arrow, count] : {std::pair{"Left", 9u}, {"Right", 9u}, {"Right", 1u}, {"Right", 1u}}) {
    Press(arrow);
    EXPECT_EQ(FriendsShown().size(), count);
  }
  Press("Search");
  // The mixed case still finds two friends. The list is read only after a pause, not straight
  // after the typing.
  game->Type("лУГ");
  game->Wait(0.6f);
  EXPECT_THAT(FriendsShown(), testing::UnorderedElementsAre("302", "309"));

  // The next VK dialog is cancelled, so the first press sends nothing and leaves the friend open
  // to a second invitation. Only that second press earns the achievement.
  sandbox.Control("vk", "cancel");
  Press("Friend302/Invite");
  game->Wait(1);
  EXPECT_THAT(Sent(Network::VK), IsEmpty());
  Press("Friend302/Invite");
  Until([&] { return sandbox.Control("games", "achievements").Has("Invite"); });
  EXPECT_THAT(
      Sent(Network::VK),
      ElementsAre(Json::Parse(
          R"({"kind": "invite", "to": ["302"], "message": "Привет, мне нужна твоя помощь в игре!"})")));

  // When the window is opened again the invited friend has moved to the end, alone on the third
  // page, and his card has no Invite button.
  Press("Close");
  Press("Invite");
  Press("Right");
  Press("Right");
  EXPECT_THAT(FriendsShown(), ElementsAre("302"));
  EXPECT_FALSE(Offers("Invite"));
}

// The origin of an invitation is static state shared by all openings of the window. Closing has to
// put it back to AddFriendClick, or the next invitation would be credited to the wrong place.
TEST_F(InvitesTest, AnInvitationRemembersWhereItWasAskedForUntilItsWindowCloses) {
  using enum InviteWindowAnalytics;
  StartOnMap(Network::VK);
  Press("Level4");
  Press("InviteFriends");
  EXPECT_THAT(Windows(), ElementsAre(LevelStart, VkInvite));
  EXPECT_EQ(InviteWindow::openedFrom, StartGame);
  Press("Close");
  EXPECT_THAT(Windows(), ElementsAre(LevelStart));
  EXPECT_EQ(InviteWindow::openedFrom, AddFriendClick);

  // Here the window is opened directly with an empty callback, so closing must also work when
  // nobody waits for the result. The tractor mode is session state and is cleared by the same
  // close.
  InviteWindow::openedFrom = WinGame;
  UserDataHolder::Session().viralTractorInviteMode = true;
  WindowsController::GetInstance()
      .ShowWindow<InviteWindow>(InviteFriends)
      ->Init({}, InviteWindowMode::Invite);
  game->Settle();
  Press("Close");
  EXPECT_THAT(Windows(), ElementsAre(LevelStart));
  EXPECT_EQ(InviteWindow::openedFrom, AddFriendClick);
  EXPECT_FALSE(UserDataHolder::Session().viralTractorInviteMode);
}

// Leaving the sign-in closes the invite window beneath it and reports false. Completing it brings
// the invite window back with friends to choose from, and sending reports true, so each opening
// answers exactly once.
TEST_F(InvitesTest, TheInviteWindowFollowsASignInThatCoveredIt) {
  Start();
  std::vector<bool> results;
  const auto openAndSignIn = [&] {
    WindowsController::GetInstance()
        .ShowWindow<InviteWindow>(InviteFriends)
        ->Init([&](bool sent) { results.push_back(sent); }, InviteWindowMode::Invite);
    game->Settle();
    Press("Login");
  };
  openAndSignIn();
  Press("Close");
  AwaitWindows({});

  openAndSignIn();
  Press("OK");
  PressWhenOffered("Confirm");
  Press("Close");
  EXPECT_FALSE(ShowsSpinner() || Offers("Friend303"));
  // SelectAll leaves nobody to send to, so Send goes away until Friend303 is picked on the next
  // page.
  Press("SelectAll");
  EXPECT_FALSE(Offers("Send"));
  Press("Right");
  PressWhenOffered("Friend303");
  Press("Send");
  AwaitWindows({});
  EXPECT_THAT(results, ElementsAre(false, true));
}

// The first Share finds nobody signed in and has to pass through the sign-in before it posts. The
// second runs in the same session and posts straight away, and both windows close by themselves.
TEST_F(InvitesTest, RewardWindowsSignInToShareAndThenClose) {
  Start();
  WindowSamples().Open(Treasure);
  game->Settle();
  Press("Share");
  Press("OK");
  PressWhenOffered("Confirm");
  Press("Close");
  AwaitWindows({});
  WindowSamples().Open(ItemFound);
  game->Settle();
  Press("Share");
  AwaitWindows({});
  ASSERT_EQ(Sent(Network::OK).size(), 2u);
  EXPECT_THAT(Sent(Network::OK)[0].Dump(), HasSubstr("/storage/social/BagOpen2.png"));
  EXPECT_THAT(Sent(Network::OK)[1].Dump(), HasSubstr("/storage/social/media/"));
}

TEST_F(InvitesTest, JoiningAGroupSwitchesToVkAndOwnsUpToAFailure) {
  Start();
  Press("Settings");
  Press("OK");
  Rest();
  Press("VK");
  // The error is given to one call only. The first attempt switches from OK to VK, hence the
  // Confirm, and then fails; the second needs no confirmation and succeeds.
  Replace(Network::VK, "groups.join", R"({"error": {"error_code": 15}})");
  Press("JoinBramblewick");
  Press("Confirm");
  AwaitWindows({Settings, VkGroups, Info});
  EXPECT_THAT(game->Texts(), Contains("Не удалось вступить в группу"));
  Press("Close");
  Press("JoinBramblewick");
  AwaitWindows({Settings, VkGroups, Info});
  EXPECT_THAT(game->Texts(), Contains("Вы успешно вступили в группу"));
  Press("Close");
  game->Wait(1);
  EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"Перейти", "Вступить"}));
  // For a group already joined the same button opens its page. No further request is made, so the
  // record holds a single join.
  Press("JoinBramblewick");
  EXPECT_THAT(game->GetVirtualDevice().openedLinks.back(), testing::EndsWith("/club71"));
  EXPECT_THAT(Sent(Network::VK), ElementsAre(Json::Object({{"kind", "join"}, {"group", "71"}})));
}

// Memberships are the VK player's: while a sign-in is still under way nothing is asked, and both groups are
// offered to join.
TEST_F(InvitesTest, MembershipIsAskedOnlyWhileVkIsTheCurrentNetwork) {
  Start();
  // No call is named, so the delay meets whatever VK is asked first and keeps the sign-in under
  // way while the groups window opens.
  sandbox.Fault("vk", "delay", Json::Object({{"seconds", 3}}));
  std::vector<LoginResponse> answers;
  Hub().Login(Network::VK, [&](const LoginResponse& answer) { answers.push_back(answer); });
  // Settling would wait for the sign-in to end.
  game->Tap("Settings");
  game->Wait(1);
  game->Tap("VK");
  Until([] { return Windows() == std::vector{Settings, VkGroups}; });
  game->Wait(1);
  EXPECT_THAT(sandbox.Records("vk", "groups.isMember"), IsEmpty());
  EXPECT_EQ(std::ranges::count(game->Texts(), "Вступить"), 2);
  Press("Close");
  Until([&] { return !answers.empty(); });
  ASSERT_EQ(answers[0].Code, 10);
  Rest();

  Press("VK");
  AwaitWindows({Settings, VkGroups});
  game->Wait(1);
  // Two groups are on offer, which makes two questions once the sign-in is over.
  EXPECT_EQ(sandbox.Records("vk", "groups.isMember").size(), 2u);
}

TEST_F(InvitesTest, OnlyPlainIdsAreCachedAndOnlyTheWebIsFetched) {
  Start();
  AvatarLoader& loader = *AppController::GetInstance().AvatarLoader;
  // Loads one portrait and tells whether a texture came. The subscription is tied to a local
  // listener, so each load has its own.
  const auto load = [&](const std::string& url, const std::string& id, bool write) {
    const Tracked listener;
    return Await<LoadedAvatarData>([&](auto answer) {
             loader.OnAvatarLoaded.Subscribe(&listener, answer);
             loader.LoadAvatar(url, id, write);
           }).Texture != nullptr;
  };
  const std::string url = Integration::NetworkSetting(Network::VK, "apiHost") + "/portrait/1.svg";
  // All three load, but only the first leaves a file: the second asks for no writing, and the id
  // of the third would turn avatars/None/../../escaped.png into a file beside the folder.
  EXPECT_TRUE(load(url, "1", true) && load(url, "2", false) && load(url, "/../../escaped", true));
  const std::string folder = Files::Join(GetDataFolder(), "avatars");
  EXPECT_THAT(Files::List(folder), ElementsAre("None1.png"));
  EXPECT_FALSE(Files::Exists(Files::Join(GetDataFolder(), "escaped.png")));
  // The source is an SVG, yet the cached file starts with the PNG signature, so the decoded
  // picture is stored and not the downloaded bytes.
  EXPECT_THAT(*Files::Read(folder + "/None1.png"), testing::StartsWith("\x89PNG"));
  EXPECT_FALSE(load("file://" + folder + "/None1.png", "3", true));

  // Without a network only the cache can answer: portrait 1 was written and portrait 2 was not.
  GetNetwork().OverrideReachable(false);
  EXPECT_TRUE(load(url, "1", false));
  EXPECT_FALSE(load(url, "2", false));
}

}  // namespace
}  // namespace bw
