/*
 * The timing of live events is checked here from both of its sources, the built-in schedule and a
 * server run in a sandbox process. StayAway and QuitFor move the clock, the first with the game
 * kept running and the second across a restart. Tests then compare the time left, the progress
 * counters and the stored records. An id of -1 marks an event that came from the schedule.
 */
#include "live_event_test.h"
#include "platform/key_value_store.h"
#include "platform/network.h"
#include "support/sandbox_process.h"

namespace bw {
namespace {

double SecondsLeft(const LiveEventController& event) {
  return event.GetTimeLeft().TotalSeconds();
}

// Tracked lets the fixture itself own a subscription, as the countdown test does with `this`.
class EventSchedule : public LiveEventTest, public Tracked {};

TEST_F(EventSchedule, TheTenthLevelOpensTheEventsWithoutCountingItself) {
  StartGame();
  // The tenth win opens the events but is not counted in them. The eleventh is the first to count.
  RecordWins(10);
  EXPECT_EQ(FlowerCount(), 0);
  EXPECT_EQ(Streak(), 0);
  RecordWins(1);
  EXPECT_EQ(FlowerCount(), 1);
  EXPECT_EQ(Streak(), 1);
}

TEST_F(EventSchedule, RollsOverAndStartsAfresh) {
  StartGame();
  SkipLevels(30);
  RecordWins(2);
  StayAway(TimeSpan::FromDays(1));
  EXPECT_NEAR(SecondsLeft(Flower()), FLOWER_SECONDS_LEFT - 86400, 10);
  EXPECT_EQ(FlowerCount(), 2);

  // The second day away takes the flower past its end, so the win that follows must not be added
  // to it.
  StayAway(TimeSpan::FromDays(1));
  EXPECT_FALSE(Flower().IsActive());
  RecordWins(1);
  EXPECT_EQ(FlowerCount(), 0);

  // Two days are already gone, so 5 more complete the week and 7 * 2000 skip two thousand further
  // rounds. The time left is again that of the starting day.
  StayAway(TimeSpan::FromDays(5 + 7 * 2000));
  EXPECT_NEAR(SecondsLeft(Rumble()), RUMBLE_SECONDS_LEFT, 10);
  RecordWins(1);
  EXPECT_EQ(FlowerCount(), 1);
  EXPECT_EQ(Streak(), 1);

  QuitFor(TimeSpan::FromDays(7));
  StartGame();
  EXPECT_TRUE(Flower().IsActive());
  EXPECT_EQ(FlowerCount(), 0);
  EXPECT_EQ(Streak(), 0);
}

TEST_F(EventSchedule, SomethingRunsOnEveryDayOfTheWeek) {
  StartGame();
  for (int day = 0; day < 7; ++day) {
    EXPECT_TRUE(Flower().IsActive() || Rumble().IsActive()) << day;
    StayAway(TimeSpan::FromDays(1));
  }
}

TEST_F(EventSchedule, TheCountdownEndsOnZeroAndTakesTheMapButtonAway) {
  // Set before the start, so that only seconds of the event remain and the wait of 20 outlasts
  // them.
  options.now = DateTime(2027, 1, 10, 23, 59, 45);
  StartOnMap(30);
  std::vector<TimeSpan> ticks;
  Rumble().OnTimerTick.Subscribe(this, [&](TimeSpan left) { ticks.push_back(left); });
  const double left = SecondsLeft(Rumble());
  EXPECT_TRUE(NodeAt("RoyalRumble").IsActive());
  game->Wait(20);
  // One tick a second and one more for zero: 15 seconds left would give about 16. The margin
  // allows for where in a second the game starts.
  EXPECT_NEAR(static_cast<double>(ticks.size()), left + 1, 1.5);
  EXPECT_EQ(ticks.back(), TimeSpan());
  EXPECT_FALSE(NodeAt("RoyalRumble").IsActive());
}

TEST_F(EventSchedule, ACorruptRecordReadsAsAnEmptyOne) {
  StartEngine();
  // Planted between engine start and launch, since the launch is what reads it. The fault is
  // logged under the record's key and the schedule takes over.
  GetStore().SetString("FlowerEventData", "!! not a record");
  game->LaunchToMenu();
  ExpectError("FlowerEventData");
  EXPECT_NEAR(SecondsLeft(Flower()), FLOWER_SECONDS_LEFT, 10);
  EXPECT_EQ(Stored("FlowerEventData").GetInt("id"), -1);
}

class EventServer : public LiveEventTest {
 protected:
  // Only the events section of the sandbox's settings is handed to the game.
  EventServer() { options.settings = Json::Object({{"events", sandbox.Config()["events"]}}); }
  // Members are destroyed after this body, so the game is shut down while its server still runs.
  ~EventServer() override { QuitGame(); }

  void List(int id, int secondsLeft) const {
    Json events = Json::Array();
    // All three event types get the same id and time, so one call describes the server's whole
    // list.
    for (const int type : {1, 2, 3})
      events.Add(Json::Object({{"event_type", type}, {"id", id}, {"left_seconds", secondsLeft}}));
    sandbox.Control("events", "set", Json::Object({{"events", events}}));
  }

  SandboxProcess sandbox;
};

TEST_F(EventServer, AnEventOutlivesAnOfflineRestartAndANewIdStartsAfresh) {
  List(7, 5000);
  StartGame();
  SkipLevels(30);
  RecordWins(2);
  QuitFor(TimeSpan::FromSeconds(1000));

  StartEngine();
  // Has to come before the launch, which would otherwise fetch the list again. The events then
  // live on from their records, with 5000 - 1000 = 4000 seconds left.
  GetNetwork().OverrideReachable(false);
  game->LaunchToMenu();
  for (const char* key : {"FlowerEventData", "RoyalRumbleData", "SideLevelsData"}) {
    EXPECT_EQ(Stored(key).GetInt("id"), 7) << key;
    EXPECT_NEAR(Stored(key).GetInt("left_seconds"), 4000, 10) << key;
  }
  EXPECT_EQ(FlowerCount(), 2);
  EXPECT_EQ(Streak(), 2);
  // Still the three requests of the first start, so the offline launch did not reach the server.
  EXPECT_EQ(sandbox.Records("events").size(), 3u);

  List(8, 600);
  GetNetwork().OverrideReachable(true);
  // No time passes, but coming back makes the game ask again. The new id clears the progress made
  // under the old one.
  StayAway({});
  EXPECT_EQ(Stored("FlowerEventData").GetInt("id"), 8);
  EXPECT_NEAR(SecondsLeft(Flower()), 600, 10);
  EXPECT_EQ(FlowerCount(), 0);
  EXPECT_EQ(Streak(), 0);
}

TEST_F(EventServer, AnEmptyListEndsAScheduledEvent) {
  StartGame();
  EXPECT_TRUE(Flower().IsActive());
  // An empty list is a valid answer and outranks the schedule. Only a failed request falls back to
  // it.
  sandbox.Control("events", "set", Json::Object({{"events", Json::Array()}}));
  StayAway({});
  EXPECT_FALSE(Flower().IsActive());
}

TEST_F(EventServer, TheScheduleStandsInForAServerThatFails) {
  List(7, 5000);
  for (const char* fault : {"replace", "refuse", "truncate", "delay"}) {
    SCOPED_TRACE(fault);
    // Clears the fault of the previous round, so that each is tried alone.
    sandbox.Control("events", "heal");
    sandbox.Fault("events", fault, Json::Object({{"count", -1}, {"body", "<html>"}}));
    StartGame();
    // The server lists id 7, so -1 proves that its answer was not used.
    EXPECT_EQ(Stored("FlowerEventData").GetInt("id"), -1);
    const double before = SecondsLeft(Flower());
    game->Wait(2);
    // The countdown must also run at normal speed, losing 2 seconds in 2, while the server is
    // failing.
    EXPECT_NEAR(before - SecondsLeft(Flower()), 2, 0.1);
  }
}

}  // namespace
}  // namespace bw
