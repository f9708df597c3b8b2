/*
 * Runs the game through the GameTest fixture and checks the AppController singleton over a whole
 * run: start, loading, pausing, level starts and quitting. A test first calls StartGame or
 * StartEngine, then moves the game on with Step, Settle, Wait or WaitUntil, and only then looks at
 * the screen, the store or the recorded calls. Options must be set before the start that is to use
 * them. Tests that expect a logged error name part of its text with ExpectError.
 */
#include "app/app_controller.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/dispatcher.h"
#include "base/log.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Shares one subscription owner and one record of events among the tests. The record holds screen
// names in one test and event names in another, and its order is what gets checked.
class AppControllerTest : public GameTest {
 protected:
  static AppController& App() { return AppController::GetInstance(); }

  Tracked listener;
  std::vector<std::string> calls;
};

TEST_F(AppControllerTest, ALaterStartGoesFromTheLogoToTheMenuByItself) {
  StartGame();
  StartEngine().Launch();
  // Adds a screen's name only when it differs from the last one, so many frames on the same screen
  // leave one entry and the finished list is the path taken.
  const auto reachedTheMenu = [this] {
    if (calls.empty() || calls.back() != GetScene().ScreenName()) calls.push_back(GetScene().ScreenName());
    return calls.back() == "menu";
  };
  ASSERT_TRUE(game->WaitUntil(reachedTheMenu, 10));
  EXPECT_THAT(calls, ElementsAre("logo", "preloader", "menu"));
  game->Settle();
  EXPECT_FALSE(App().LoadingScreen->IsActive());
  EXPECT_THAT(game->Music(), EndsWith("title.ogg"));

  UserDataHolder::Options().Music = false;
  App().ReportMusicSettingsChanges();
  EXPECT_EQ(game->Music(), "");
}

// Starts in the preloader with one of its needs taken away, and still expects the menu and loaded
// user data. The quit comes before ExpectError, so errors raised on the way out fall under the
// same expectation.
TEST_F(AppControllerTest, AStepThatThrowsDoesNotKeepTheLoadingScreenUp) {
  StartEngine();
  GetScene().LoadScreen(AppController::PRELOADER_SCENE_NAME);
  game->Step();
  // Both the hub's own step and the season download, which is one that waits, need it.
  App().SocialWorker = nullptr;
  game->LaunchToMenu();
  EXPECT_EQ(GetScene().ScreenName(), "menu");
  EXPECT_TRUE(UserDataHolder::IsLoaded());
  QuitGame();
  ExpectError("whose object is gone");
}

TEST_F(AppControllerTest, PauseIsIgnoredWhileLoadingAndQuittingSendsItFirst) {
  StartEngine();
  GetScene().LoadScreen(AppController::PRELOADER_SCENE_NAME);
  game->Step();
  App().OnApplicationPaused.Subscribe(&listener, [this] { calls.emplace_back("pause"); });
  App().OnApplicationUnpause.Subscribe(&listener, [this] { calls.emplace_back("resume"); });
  App().OnAppQuitEvent.Subscribe(&listener, [this] { calls.emplace_back("quit"); });
  const auto minimiseAndRestore = [this] {
    game->GetEngine().SetPaused(true);
    game->GetEngine().SetPaused(false);
  };

  // Still on the preloader, so neither event may reach the listener. The same call after
  // LaunchToMenu gives the first "pause" and "resume".
  minimiseAndRestore();
  game->LaunchToMenu();
  minimiseAndRestore();
  QuitGame();
  // Had the pause during loading been sent, the list would start with an extra pair. The second
  // "pause" comes from QuitGame, ahead of "quit", so whatever listens for a pause also gets its
  // turn at the end.
  EXPECT_THAT(calls, ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(AppControllerTest, ALongFrameMakesOneTick) {
  StartGame();
  int ticks = 0;
  UserDataHolder::OnTimersChanged.Subscribe(&listener, [&] { ++ticks; });
  ASSERT_TRUE(game->WaitUntil([&] { return ticks == 1; }, 2));
  // The 3.5 second frame raises no tick of its own accord here. The next tick arrives within the
  // following 0.2 seconds, and it is one tick, not three to catch up.
  game->GetEngine().RunFrame(3.5f);
  EXPECT_EQ(ticks, 1);
  game->Wait(0.2f);
  EXPECT_EQ(ticks, 2);
}

// Ads wait for the second level of a run; the counter is stored at every start, changed or not.
TEST_F(AppControllerTest, EachLevelStartCountsTowardsTheFirstVideoUpToTwo) {
  StartGame();
  // Going back to the menu before each start makes every pass a fresh level start. The stored
  // count goes 1, 2 and then stays at 2.
  for (const int stored : {1, 2, 2}) {
    GetScene().LoadScreen(AppController::MENU_SCENE_NAME);
    game->Settle();
    App().StartBattle();
    EXPECT_EQ(GetStore().GetInt("AdData"), stored);
    ASSERT_TRUE(game->WaitUntil([] { return App().GameSceneIsRunning(); }, 5));
  }
}

TEST_F(AppControllerTest, TheDispatcherRunsEachActionOnceOnTheMainThread) {
  StartGame();
  Dispatcher& dispatcher = *App().Dispatcher;
  // A plain int is enough although two threads post, because the increments themselves run inside
  // Step on the main thread.
  int count = 0;
  const auto post = [&] {
    for (int i = 0; i < 500; ++i) dispatcher.Invoke([&count] { ++count; });
  };
  // Posted first, so the later actions prove that an exception ends only its own action and is
  // logged.
  dispatcher.Invoke([] { throw std::runtime_error("weevil"); });
  // An action posted from within a running action waits for the next Step. That is why the first
  // Step still shows 500 + 500 = 1000 and only the second shows -1.
  dispatcher.Invoke([&] { dispatcher.Invoke([&count] { count = -1; }); });
  std::thread other(post);
  post();
  // Both batches must be queued before Step, or the count would depend on timing.
  other.join();

  game->Step();
  EXPECT_EQ(count, 1000);
  game->Step();
  EXPECT_EQ(count, -1);
  ExpectError("weevil");
}

TEST_F(AppControllerTest, ReplaysAreCountedUntilAnotherLevelIsPlayed) {
  StartGame();
  SessionState& session = UserDataHolder::Session();
  // The first play of level 3 counts as 0 replays, the next two as 1 and 2, and level 4 starts
  // again at 0. The bribe count is set to 1 before each load and survives only when the level is a
  // replay.
  for (const auto [level, replays] : {std::pair{3, 0}, {3, 1}, {3, 2}, {4, 0}}) {
    App().currentLevel = level;
    session.bribeSnailsTimes = 1;
    App().LoadCurrentLevel();
    EXPECT_EQ(session.sameLevelPlayedTimes, replays);
    EXPECT_EQ(session.bribeSnailsTimes, replays > 0 ? 1 : 0);
  }
}

// A setting of the wrong kind or out of range stops the game before it reads or writes the saved game: a
// scrambler key out of range would make every record unreadable, and fresh ones would be saved over them.
TEST_F(AppControllerTest, BadSettingsStopTheGameBeforeTheSavedGameIsTouched) {
  StartGame();
  UserDataHolder::Data().Coins = 1234;
  UserDataHolder::WriteUserData();
  QuitGame();
  const std::string store = Files::Join(options.dataFolder, "store.db");
  // Taken after QuitGame, so these are the bytes the finished run left behind.
  const std::string saved = *Files::Read(store);
  options.configFile = Files::Join(options.dataFolder, "mine.json");
  const struct {
    const char* config;
    const char* named;
  } cases[] = {
      {R"({"server": {"port": "abc"}})", "server.port"},
      {R"({"server": {"port": 70000}})", "server.port"},
      {R"({"scrambler": {"store": 0}})", "scrambler.store"},
      {R"({"scrambler": {"store": 5000}})", "scrambler.store"},
      {R"({"scrambler": {"events": "x"}})", "scrambler.events"},
      {R"({"scrambler": {"seasons": 7.5}})", "scrambler.seasons"},
      {R"({"social": {"vk": []}})", "social.vk"},
  };
  for (const auto& [config, named] : cases) {
    ASSERT_TRUE(Files::Write(options.configFile, config));
    // The message must contain the dotted path of the setting, such as server.port, so that a
    // player can find it in the file. 70000 fails because a port ends at 65535.
    EXPECT_THAT([this] { StartEngine(); }, ThrowsMessage<std::runtime_error>(HasSubstr(named))) << config;
    EXPECT_FALSE(game) << config;
  }
  EXPECT_TRUE(*Files::Read(store) == saved);
  // SQLite keeps a -wal file beside a database in write-ahead mode, so one here would show the
  // store had been opened even if its main file had not changed.
  EXPECT_FALSE(Files::Exists(store + "-wal"));

  // Unknown names, unlike bad values, only cause a warning, and the game starts with the saved
  // coins in place.
  ASSERT_TRUE(
      Files::Write(options.configFile, R"({"sever": {"port": 1}, "store": {"debug": true, "colour": 1}})"));
  std::vector<std::string> warnings;
  {
    const LogListener listener([&](LogType type, std::string_view line) {
      if (type == LogType::Warning) warnings.emplace_back(line);
    });
    StartGame();
  }
  EXPECT_THAT(warnings, Contains(HasSubstr("\"sever\"")));
  EXPECT_THAT(warnings, Contains(HasSubstr("\"store.colour\"")));
  EXPECT_EQ(UserDataHolder::GetCoins(), 1234);
}

}  // namespace
}  // namespace bw
