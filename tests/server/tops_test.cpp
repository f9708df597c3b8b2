/*
 * Checks the top hundred list and the small score tables shown at the start and end of a level.
 * The list tests count the get_top requests in the sandbox's record, because the controller
 * decides by itself whether a refresh needs the server; the clock is advanced to make it ask
 * again. The window tests sign in so that friends' scores can arrive, open a window and read its
 * texts or scores.
 */
#include "base/json.h"
#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "progress/crypt_helper.h"
#include "progress/player_prefs_saver.h"
#include "server/mini_top/mini_top_champion.h"
#include "server/online_test.h"
#include "server/top/top_controller.h"
#include "ui/level_windows/win_level_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class TopsTest : public OnlineTest {
 protected:
  static TopController& Top() { return *AppController::GetInstance().Top100Controller; }

  size_t RefreshAndCountRequests() {
    Top().UpdateRating();
    AwaitServer();
    // The record also holds earlier requests, such as the one made by Start, so the results are
    // running totals.
    return sandbox.Records("server", "get_top").size();
  }

  void Show(WindowType type) {
    WindowsController::GetInstance().ShowWindow(type);
    game->Settle();
    AwaitServer();
    game->Step();
  }

  static std::vector<int> Scores(const MiniTopController& top) {
    std::vector<int> scores;
    for (const MiniTopPersonData& person : top.Persons()) scores.push_back(person.Score);
    return scores;
  }
};

TEST_F(TopsTest, AListIsFetchedOnceADayUnlessThatFailed) {
  options.zoneOffset = TimeSpan::FromHours(-8);
  sandbox.Fault("server", "drop", Json::Object({{"match", "get_top"}}));
  Start();
  EXPECT_TRUE(Top().Rating()->empty());
  // Start's request was dropped. A failure does not use up the day, so this refresh asks again; it
  // succeeds, and the next one adds no request.
  EXPECT_EQ(RefreshAndCountRequests(), 2u);
  EXPECT_EQ(RefreshAndCountRequests(), 2u);
  // The total stays at 2 after a restart, so the day of the last fetch outlives the run.
  Start();
  EXPECT_EQ(RefreshAndCountRequests(), 2u);
  EXPECT_EQ(Top().Rating()->at(0).Name, "Ingrid Solberg");
  game->WallClock().Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(RefreshAndCountRequests(), 3u);
}

// A server gone wrong may send any number of rows. A top hundred is kept of a long list, and a reply too
// long for one is taken for a failure before it is parsed, also when an older version stored it.
TEST_F(TopsTest, AListKeepsItsTopHundredAndAHugeReplyIsRefused) {
  const auto storedRows = [] {
    const std::string* stored = GetStore().Find(PlayerPrefsSaver::TOP_PLAYER_DATA);
    if (!stored) return size_t{0};
    return Json::Parse(*CryptHelper::Decrypt(*stored, PlayerPrefsSaver::SecretKey())).GetArray("data").size();
  };
  Json rows = Json::Array();
  // 150 rows with falling stars, of which P0 to P99 remain.
  for (int i = 0; i < 150; ++i) rows.Add(Json::Object({{"name", Format("P{0}", i)}, {"stars", 150 - i}}));
  sandbox.Fault("server", "replace",
                Json::Object({{"match", "get_top"}, {"body", Json::Object({{"data", rows}}).Dump()}}));
  Start();
  ASSERT_EQ(Top().Rating()->size(), 100u);
  EXPECT_EQ(Top().Rating()->back().Name, "P99");
  EXPECT_EQ(storedRows(), 100u);

  std::string huge = R"({"data":[{})";
  for (int i = 1; i < 1'000'000; ++i) huge += ",{}";
  huge += "]}";
  sandbox.Fault("server", "replace", Json::Object({{"match", "get_top"}, {"body", huge}}));
  // Without a new day the refresh would send no request, and the huge reply would not be met.
  game->WallClock().Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(RefreshAndCountRequests(), 2u);
  EXPECT_TRUE(Top().Rating()->empty());
  EXPECT_EQ(storedRows(), 0u);

  // Only the engine runs here, so the 1,048,576 characters are in the store before the game reads
  // it.
  StartEngine();
  GetStore().SetString(PlayerPrefsSaver::TOP_PLAYER_DATA, std::string(1 << 20, 'A'));
  Start();
  EXPECT_EQ(Top().Rating()->at(0).Name, "Ingrid Solberg");
  EXPECT_EQ(storedRows(), Top().Rating()->size());
}

TEST_F(TopsTest, TheWindowPlacesThePlayerAmongFriends) {
  Start();
  for (size_t level = 0; level < 6; ++level) LevelOf(0, level) = {.Score = 5000, .Stars = 3};
  SignIn();
  Show(WindowType::TopPlayers);
  EXPECT_THAT(game->Texts(),
              IsSupersetOf({"Ingrid Solberg", "Level 1480", "Robin Fairweather", "Level 6", "--"}));

  game->Tap("Friends");
  game->Tap("Friends");
  EXPECT_THAT(game->Texts(), IsSupersetOf({"Hazel Thornbury", "Tom Barley"}));
  EXPECT_THAT(game->Texts(), Not(Contains("Ingrid Solberg")));
  EXPECT_THAT(game->Texts(), Contains("4").Times(2));
}

TEST_F(TopsTest, TheStartWindowShowsThePlayerAndAllButTheLowestFriend) {
  Start();
  LevelOf(0, 0) = {.Score = 3000, .Stars = 1};
  SignIn();
  Show(WindowType::LevelStart);
  // The table has four places: with 3000 points the player takes the last, and the lowest of the
  // four friends is left out.
  EXPECT_THAT(Scores(*GetScene().Stage().FindComponent<MiniTopController>()),
              ElementsAre(9200, 6400, 4100, 3000));
  // The longest first name is cut to twelve characters.
  EXPECT_THAT(game->Texts(), IsSupersetOf({"Hazel", "Олег", "Maximiliana-", "Robin"}));

  game->Tap("Close");
  game->Settle();
  AppController::GetInstance().currentLevel = 10;
  // Without friends the table offers an invitation instead, and the tap must lead to the network's
  // invite call.
  Far().appFriends.clear();
  SignIn();
  Show(WindowType::LevelStart);
  game->Tap("MiniTopEntry");
  EXPECT_EQ(Far().calls.back(), "invite");
}

TEST_F(TopsTest, TheWinWindowRanksTheNewScore) {
  Start();
  SignIn();
  // Fetched beforehand, so the win window can rank 9500 against scores that are already there.
  Hub().GetFriendsScore(0, 0);
  AwaitServer();
  const LevelEndData win{.IsWin = true, .Points = 9500};
  WindowsController::GetInstance()
      .ShowWindow<WinLevelWindow>(WindowType::WinLevel)
      ->Init(UserDataHolder::EndBattle(win));
  game->Settle();
  EXPECT_THAT(Scores(*GetScene().Stage().FindComponent<MiniTopController>()),
              ElementsAre(9500, 9200, 6400, 4100));
}

TEST_F(TopsTest, ThePodiumIsFilledWithTheFarmsCharacters) {
  Start();
  auto& podium = Instantiate<MiniTopChampion>("top/champion_podium", GetScene().Stage());
  podium.Init({.Score = 7000}, {});
  EXPECT_THAT(Scores(podium), ElementsAre(7000, 6000, 3000));
  // Three places: a real score of 6500 goes between the player and the first character, and the
  // 3000 of the second falls out.
  podium.Init({.Score = 7000}, {{.Score = 6500}});
  EXPECT_THAT(Scores(podium), ElementsAre(7000, 6500, 6000));

  // The bar grows over time, so its height is read after the animation.
  game->Wait(2.2f);
  EXPECT_NEAR(podium.GetNode().Find("First/Bar")->size.y, 440, 5);
}

}  // namespace
}  // namespace bw
