/*
 * Checks what a sign-in does to the player's progress, friends and rewards, and what is left after
 * a failure, a sign-out or a change of network. A sign-in asks the network for a login and for
 * friends and exchanges progress with the server; the tests disturb one of these steps and read
 * the hub, the local progress or the stored text. The merge keeps the better value for a level and
 * opens seasons, but takes nothing away. Restarts within a test show that a result was saved. The
 * final test feeds oversized friend lists straight to the readers.
 */
#include <climits>

#include "base/text.h"
#include "platform/key_value_store.h"
#include "platform/temp_folder.h"
#include "progress/player_prefs_saver.h"
#include "server/hub/social_data.h"
#include "server/messages/server_data_model.h"
#include "server/online_test.h"
#include "social/viral/viral_controller.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SyncTest : public OnlineTest {
 protected:
  void SyncWithPlayer(std::string_view player) {
    Replace("", Format(R"({{"success": true, "data": {{"player": {0}}}}})", player));
    ASSERT_TRUE(SignIn().IsSuccess());
  }

  static int OpenSeasons() {
    return static_cast<int>(
        std::ranges::count(UserDataHolder::Data().Seasons, true, &PlayerData::Season::IsOpened));
  }

  static std::string Stored(std::string_view key) {
    std::string text;
    PlayerPrefsSaver::ReadObject(key, [&](const Json& json) { text = json.Dump(); });
    return text;
  }

  static std::vector<std::string> Ids(const std::vector<SocialProfile>& profiles) {
    std::vector<std::string> ids;
    for (const SocialProfile& profile : profiles) ids.push_back(profile.Uid);
    return ids;
  }
};

TEST_F(SyncTest, TwoDevicesEndWithTheBestOfBoth) {
  const TempFolder tablet;
  const std::string phone = options.dataFolder;
  Start();
  LevelOf(0, 0) = {.Score = 12000, .Stars = 3};
  LevelOf(0, 1) = {.Score = 900, .Stars = 1};
  UserDataHolder::Data().Seasons[0].OpenedBags[0] = true;
  EXPECT_TRUE(SignIn().IsTakeReward);

  options.dataFolder = tablet.Path();
  Start();
  // More points but fewer stars than on the phone: score and stars are merged separately, giving
  // 15000 and 3.
  LevelOf(0, 0) = {.Score = 15000, .Stars = 2};
  for (size_t level = 2; level < 20; ++level) LevelOf(0, level) = {.Score = 700, .Stars = 2};
  UserDataHolder::OpenSeason(1);
  EXPECT_FALSE(SignIn().IsTakeReward);

  options.dataFolder = phone;
  Start();
  game->Tap("Play");
  // Level 19 was played on the tablet alone, so a score here proves that the merge reached the
  // phone without a call to SignIn.
  ASSERT_TRUE(game->WaitUntil([] { return LevelOf(0, 19).Score > 0; })) << "the map syncs by itself";

  for (const std::string& folder : {phone, tablet.Path()}) {
    options.dataFolder = folder;
    Start();
    EXPECT_EQ(LevelOf(0, 0), (PlayerData::Level{15000, 3}));
    EXPECT_EQ(LevelOf(0, 1), (PlayerData::Level{900, 1}));
    EXPECT_EQ(LevelOf(0, 19), (PlayerData::Level{700, 2}));
    EXPECT_TRUE(UserDataHolder::GetBagState(0, 0));
    EXPECT_EQ(OpenSeasons(), 2);
  }
  // The last pass ran in the tablet's folder, which is deleted when the test ends, so the game has
  // to stop first.
  QuitGame();
}

TEST_F(SyncTest, TheMergeOnlyAddsAndSurvivesWildNumbers) {
  Start();
  LevelOf(0, 0) = {.Score = 500, .Stars = 2};
  // Coins, lives and boosters are ignored. Finishing level 19 of season 1 opens season 2, making
  // three open seasons; the keys -4 and x, the false entry and season 999 add nothing. Level 0
  // keeps its 500 points and 2 stars, and the 7 stars of level 1 are cut to 3.
  SyncWithPlayer(R"({"coins": 5, "lives": 1, "boosters": {"plow": 9}, "unlocked_levels": {"1": {"19": true},
      "-4": {"19": true}, "x": {"19": true}, "9": {"19": false}}, "levels_complete": {"0": {"0": {"score": 1, "stars": -1},
      "1": {"score": 8, "stars": 7}}, "999": {"0": {"score": 1}}}})");
  EXPECT_EQ(LevelOf(0, 0), (PlayerData::Level{500, 2}));
  EXPECT_EQ(LevelOf(0, 1), (PlayerData::Level{8, 3}));
  EXPECT_EQ(OpenSeasons(), 3);
  EXPECT_EQ(UserDataHolder::GetCoins(), 1000);
  EXPECT_EQ(UserDataHolder::GetLives(), 5);
  EXPECT_EQ(UserDataHolder::Data().Plow, 1);

  // syncCoins is added to the balance, 1000 + 250 = 1250, and a score in season 4 opens seasons 0
  // to 4.
  SyncWithPlayer(R"({"syncCoins": 250, "levels_complete": {"4": {"0": {"score": 1}}}})");
  EXPECT_EQ(UserDataHolder::GetCoins(), 1250);
  EXPECT_EQ(OpenSeasons(), 5);

  // Neither number fits in an int: the coins stop at INT_MAX, and the season number opens the 265
  // seasons there are instead of wrapping round.
  SyncWithPlayer(R"({"syncCoins": 99999999999, "unlocked_levels": {"9000000000000": {"19": true}}})");
  EXPECT_EQ(UserDataHolder::GetCoins(), INT_MAX);
  EXPECT_EQ(OpenSeasons(), 265);
}

TEST_F(SyncTest, FriendsAreReplacedOnFacebookAndMergedElsewhere) {
  Start();
  SignIn();
  // 101 already plays the game, so of the two friends only 900 can be invited.
  EXPECT_THAT(Ids(Hub().InvitableFriends()), ElementsAre("900"));
  EXPECT_EQ(Hub().FriendsProgress().at(0).Level, 64);
  Far().appFriends = {"102"};
  SignIn();
  EXPECT_THAT(Ids(Hub().AppFriends()), ElementsAre("102"));

  SignIn(Network::OK);
  // After the restart, 102 can come only from the saved list.
  Start();
  Far().appFriends = {"104"};
  SignIn(Network::OK);
  EXPECT_THAT(Ids(Hub().AppFriends()), ElementsAre("102", "104"));
}

TEST_F(SyncTest, AFailedFirstSignInSaysWhyAndIsUndone) {
  Start();
  // The order matters: the fourth case cuts the connection while the sign-in is under way, and
  // nothing restores it, so the fifth is refused with no connection from the start.
  const std::tuple<Action, int, std::string> cases[] = {
      {[] { Far().loginCode = -13; }, -13, "said"},
      {[] { Far().friendsCode = -12; }, -12, "frnd:said"},
      {[&] { sandbox.Fault("server", "truncate"); }, -11, "sync:said"},
      {[] { Hub().After(0.1f, [] { GetNetwork().OverrideReachable(false); }); }, -99, "said"},
      {[] {}, -99, "No internet"}};
  for (const auto& [arrange, code, text] : cases) {
    Far() = {};
    arrange();
    const LoginResponse response = SignIn();
    EXPECT_EQ(response.Code, code);
    EXPECT_EQ(response.Text, text);
    EXPECT_FALSE(Hub().IsLogined() || Hub().WasLoginedBefore() ||
                 Hub().IsProcessContinue(SocialProccesType::Login));
  }
}

TEST_F(SyncTest, SwitchingNetworkWaitsForTheSignOut) {
  Start();
  SignIn();
  // Assigning a whole record also empties the list of calls from the first sign-in.
  Far() = {.userId = "8", .logoutSeconds = 2};
  EXPECT_TRUE(SignIn(Network::OK).IsSuccess());
  // Longer than the sign-out takes, so one that ran late and undid the new sign-in would show
  // here.
  game->Wait(3);
  EXPECT_THAT(Far().calls, ElementsAre("logged out", "login", "friends", "friends"));
  EXPECT_TRUE(Hub().IsLogined());
  EXPECT_EQ(Hub().GetCurrentType(), Network::OK);
  EXPECT_EQ(sandbox.Control("server", "player", Json::Object({{"ppid", "8"}})).GetString("type"),
            "ok_mobile");
}

TEST_F(SyncTest, ASyncThatIsCutShortDoesNotUndoTheNextSignIn) {
  Start();
  SignIn();
  Far().answerSeconds = 5;
  Hub().StartSyncroinzation();
  // Later reads the delay when a request is made, so what the sync has already asked keeps its
  // five seconds and is still pending during the sign-in.
  Far().answerSeconds = 0;
  EXPECT_TRUE(SignIn(Network::OK).IsSuccess());
  EXPECT_FALSE(Hub().IsSyncStarted());
}

TEST_F(SyncTest, SigningOutLeavesNothingOfTheAccount) {
  Start();
  SignIn();
  Hub().GetFriendsScore(0, 0);
  AwaitServer();
  ASSERT_NE(Hub().GetCachedFriendsScore(0, 0), nullptr);

  // Holds back the server's reply, so that the sign-out comes while a request is still open.
  sandbox.Fault("server", "delay");
  Hub().StartSyncroinzation();
  ASSERT_TRUE(game->WaitUntil([] { return Server().Connector->IsBusy(); }));
  Hub().Logout();
  game->Wait(1);
  EXPECT_FALSE(Hub().IsSyncStarted() || Hub().WasLoginedBefore() || Hub().NeverLoginedBefore() ||
               Hub().UserProfile());
  // The user id and the previous network stay on record; the token is emptied.
  EXPECT_EQ(Stored("SocialData"), R"({"Type":0,"UserId":"7","AccessToken":"","PrevType":1})");
  EXPECT_FALSE(GetStore().Has("SocialContainer"));
  EXPECT_EQ(sandbox.Records("server", "authentication/start").size(), 1u);

  sandbox.Control("server", "heal");
  // Another account without friends, so a friend's name found in the store would be left from the
  // first one.
  Far() = {.userId = "8", .appFriends = {}, .allFriends = {}};
  EXPECT_FALSE(SignIn().IsTakeReward);
  EXPECT_THAT(Stored("SocialContainer"), Not(HasSubstr("Hazel")));
}

TEST_F(SyncTest, TheQuestCountsFriendsInTheGameUntilTheSignOut) {
  Start();
  // The quest asks for three friends: two leave it open, three complete it.
  for (const auto& [friends, isThree] :
       {std::pair{std::vector<std::string>{"101", "102"}, false}, {{"101", "102", "103"}, true}}) {
    Far().appFriends = friends;
    ASSERT_TRUE(SignIn().IsSuccess());
    EXPECT_EQ(ViralController::QuestFriends(), isThree);
    EXPECT_EQ(ViralController::CheckViralQuest().FriendsCount, std::ssize(friends));
  }
  Hub().Logout();
  game->Wait(1);
  EXPECT_FALSE(ViralController::QuestFriends());
  EXPECT_EQ(ViralController::CheckViralQuest().FriendsCount, 0);
}

TEST_F(SyncTest, EveryReplyThatReadsSaysWhetherThePlayerIsNew) {
  Start();
  // A reply that cannot be parsed says nothing about the player, so NeverLoginedBefore stays true;
  // the refused but readable one below changes it.
  Replace("authentication", "{not json");
  EXPECT_EQ(SignIn().Code, -11);
  EXPECT_TRUE(Hub().NeverLoginedBefore());

  // A refused sync still tells that the player has played on a phone before.
  Replace("authentication", R"({"success": false, "data": {"player": {"firstEnterMobile": false}}})");
  EXPECT_EQ(SignIn().Code, -11);
  EXPECT_FALSE(Hub().NeverLoginedBefore());

  Replace("authentication", R"({"success": true, "data": {"player": {"firstEnterMobile": true}}})");
  const int coins = UserDataHolder::GetCoins();
  EXPECT_TRUE(SignIn().IsTakeReward);
  EXPECT_GT(UserDataHolder::GetCoins(), coins);
}

TEST_F(SyncTest, AFailedReplyKeepsTheCachedScores) {
  Start();
  SignIn();
  Hub().GetFriendsScore(1, 3);
  AwaitServer();
  sandbox.Fault("server", "refuse", Json::Object({{"match", "friends/"}, {"count", 2}}));
  int heard = 0;
  // Counts just the events with an empty list: a failure is reported to listeners that way, while
  // the cache keeps its two friends.
  Hub().OnFriendScoreRecieved.Subscribe(
      &Hub(), [&](const FriendsLevelScore& score) { heard += score.Friends.empty(); });
  Hub().GetFriendsScore(1, 3);
  AwaitServer();
  EXPECT_EQ(heard, 1);

  Start();
  ASSERT_NE(Hub().GetCachedFriendsScore(1, 3), nullptr);
  EXPECT_EQ(Hub().GetCachedFriendsScore(1, 3)->Friends.size(), 2u);
  // Index 265 lies one past the last built-in season; both this and a negative level give null.
  EXPECT_EQ(Hub().GetCachedFriendsScore(265, 0), nullptr);
  EXPECT_EQ(Hub().GetCachedFriendsScore(0, -1), nullptr);
}

TEST_F(SyncTest, ActionsNeedTheNetwork) {
  Start();
  SignIn();
  const auto post = [&] {
    return Await<BaseResponse>([](auto answer) { Hub().PostWall({"a", "b", "c"}, answer); });
  };
  EXPECT_TRUE(post().IsSuccess());
  GetNetwork().OverrideReachable(false);
  EXPECT_EQ(post().Code, -99);
  EXPECT_FALSE(Hub().IsProcessContinue(SocialProccesType::PostWall));
  EXPECT_THAT(game->Texts(), testing::Contains(HasSubstr("connection")));
}

TEST_F(SyncTest, LongFriendListsAreCutAndRecentInvitesComeLast) {
  Start();
  Far().allFriends.clear();
  for (int id = 0; id < 51; ++id) Far().allFriends.push_back(ToText(id));
  SignIn();
  const auto fifty = Hub().Get50InvitableFriends();
  EXPECT_EQ(fifty.size(), 50u);
  EXPECT_EQ(fifty.at(0).Uid, "0");

  Hub().RefreshFriendsSortInfo(Network::VK, "101");
  game->WallClock().Advance(TimeSpan::FromHours(23));
  // When the list is sorted, 101 was invited 25 hours ago and 102 two hours ago. Only 102 still
  // counts as recent and goes last; 101 is back in its usual place.
  Hub().RefreshFriendsSortInfo(Network::VK, "102");
  game->WallClock().Advance(TimeSpan::FromHours(2));
  EXPECT_THAT(Ids(Hub().SortFriendsByRecentInvites(Network::VK, Hub().AppFriends())),
              ElementsAre("101", "103", "104", "102"));
}

using ServerLists = GameTest;

// A server gone wrong may send any number of friends; the game keeps no more than a network allows.
TEST_F(ServerLists, KeepNoMoreFriendsThanANetworkAllows) {
  StartEngine();
  const size_t sent = ServerDataModel::MOST_FRIENDS + 100;
  std::string friends;
  for (size_t i = 0; i < sent; ++i) friends += Format(R"({0}{"ppid": "f{1}"})", i == 0 ? "" : ",", i);

  // Each of the three readers has to cut the list itself, as they take their text separately.
  ServerDataModel::FriendProgressRoot scores;
  scores.ReadFromJson(Format(R"({"success": true, "data": [{0}]})", friends));
  EXPECT_EQ(scores.friendData.size(), ServerDataModel::MOST_FRIENDS);
  ServerDataModel::SocialPlayerData sync;
  sync.ReadFromJson(R"({"success": true, "data": {"friends_last_levels": [)" + friends + "]}}");
  EXPECT_EQ(sync.data.friends_last_levels.size(), ServerDataModel::MOST_FRIENDS);
  SocialDataContainer cache;
  cache.ReadFromJson(Json::Parse(Format(R"({"AppFriends": [{0}]})", friends)));
  EXPECT_EQ(cache.AppFriends.size(), ServerDataModel::MOST_FRIENDS);
}

}  // namespace
}  // namespace bw
