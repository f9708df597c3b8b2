/*
 * Checks how a time-limited event gets its running term: from a repeating local schedule, a server
 * reply, a stored copy, or a fresh term merged into the one held. Terms are measured against one
 * fixed moment, NOW, so the expected seconds are exact. An id of -1 marks a run from the local
 * schedule, a positive id one from the server, and 0 no run. The last two tests use the game
 * fixture for checkpoint rewards and countdown texts.
 */
#include <gmock/gmock.h>

#include "events/countdown_text.h"
#include "events/flower/flower_event_data.h"
#include "events/flower/flower_event_gui_controller.h"
#include "events/rumble/royal_rumble_data.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

const DateTime NOW(2027, 1, 10, 12, 0, 0, DateTimeKind::Utc);

LiveEventTerm Term(int id, int secondsLeft) {
  return {id, NOW.AddSeconds(secondsLeft), TimeSpan::FromSeconds(secondsLeft)};
}

LiveEventTerm Scheduled(std::string_view start, int daysPeriod = 7) {
  const Json schedule =
      Json::Object({{"date_start", start}, {"seconds_duration", 7200}, {"days_period", daysPeriod}});
  return LiveEventTerm::CreateDataFromLocalJson(Json::Object({{"flower_event_data", schedule}}),
                                                FlowerEventData::KEYS, NOW);
}

TEST(LiveEventData, TheScheduleRecurs) {
  // A run lasts two hours and repeats after 7 days. One that began at 11:00 has used 3600 of its
  // 7200 seconds by noon; one that began at 10:00 ends at this very moment and counts as over. The
  // 1999 start lies 10227 days back, exactly 1461 periods, so it gives the same result as today's.
  const std::pair<const char*, int> cases[] = {{"2027-01-10 11:00:00", 3600}, {"2027-01-10 12:00:00", 7200},
                                               {"2027-01-10 10:00:00", 0},    {"2027-01-10 12:00:01", 0},
                                               {"2027-01-03 11:30:00", 5400}, {"2027-01-04 11:30:00", 0},
                                               {"1999-01-10 11:00:00", 3600}};
  for (const auto& [start, left] : cases) {
    const LiveEventTerm term = Scheduled(start);
    EXPECT_EQ(term.id, -1);
    EXPECT_EQ(term.TimeLeft.WholeSeconds(), left) << start;
    EXPECT_EQ(term.EndTime, NOW.AddSeconds(left)) << start;
  }
  EXPECT_THROW(Scheduled("soon"), JsonError);
  EXPECT_THROW(Scheduled("2020-01-01", 0), JsonError);
  EXPECT_THROW(Scheduled("2020-01-01", -7), JsonError);
}

TEST(LiveEventData, TakesTheFirstRunningEntryOfItsType) {
  const auto read = [](std::string_view reply) {
    return LiveEventTerm::CreateDataFromRemoteJson(Json::Parse(reply), RoyalRumbleData::KEYS, NOW);
  };
  // Type 2 is the one wanted. Id 5 is passed over because it has no left_seconds, and id 6 beats
  // id 7 by coming first, though it ends sooner.
  const auto term =
      read(R"({"events": [{"event_type": 1, "id": 4, "left_seconds": 50}, {"event_type": 2, "id": 5},
    {"event_type": 2, "id": 6, "left_seconds": 10}, {"event_type": 2, "id": 7, "left_seconds": 900}]})");
  EXPECT_EQ(term->id, 6);
  EXPECT_EQ(term->EndTime, NOW.AddSeconds(10));
  // An empty list is an answer and gives a term with id 0, while a reply without a list gives no
  // term at all.
  EXPECT_EQ(read(R"({"events": []})")->id, 0);
  for (const char* noList : {"{}", "[1]", R"({"events": "none"})"}) EXPECT_FALSE(read(noList)) << noList;
}

TEST(LiveEventData, Merges) {
  const struct {
    const char* what;
    LiveEventTerm held, fresh;
    int id, secondsLeft;
    // Progress is lost when a new run replaces the held one, but not when the server puts its own
    // id on a scheduled run that is still going.
    bool keepsProgress;
  } cases[] = {
      {"the same scheduled run", Term(-1, 100), Term(-1, 100), -1, 100, true},
      {"the next scheduled run", Term(-1, 0), Term(-1, 500), -1, 500, false},
      {"the server takes over", Term(-1, 100), Term(7, 500), 7, 500, true},
      {"an empty list ends a scheduled run", Term(-1, 100), {}, 0, 0, true},
      {"the server extends its run", Term(7, 100), Term(7, 500), 7, 500, true},
      {"no longer listed", Term(7, 100), {}, 7, 100, true},
      {"offline", Term(7, 100), Term(-1, 500), 7, 100, true},
      {"offline and over", Term(7, -1), Term(-1, 500), -1, 500, false},
      {"a new id", Term(7, 100), Term(8, 50), 8, 50, false},
      {"the clock was set back", {7, NOW.AddDays(9), TimeSpan::FromSeconds(100)}, {}, 7, 100, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    RoyalRumbleData data;
    // Copies into the base part alone. The progress fields are then set to 2, which differs from
    // their reset values of 0 and -1.
    static_cast<LiveEventTerm&>(data) = each.held;
    data.currentLevel = data.previousLevel = data.EventInfoShowStage = 2;
    data.Merge(each.fresh, NOW);
    EXPECT_EQ(data.id, each.id);
    EXPECT_EQ(data.TimeLeft.WholeSeconds(), each.secondsLeft);
    EXPECT_EQ(data.currentLevel, each.keepsProgress ? 2 : 0);
    EXPECT_EQ(data.previousLevel, each.keepsProgress ? 2 : -1);
    EXPECT_EQ(data.EventInfoShowStage, each.keepsProgress ? 2 : 0);
  }
}

TEST(LiveEventData, AScheduledRunNeverEndsLaterThanItWasGoingTo) {
  FlowerEventData data;
  data.Merge(Term(-1, 100), NOW);
  data.Merge(Term(-1, 500), NOW);
  EXPECT_EQ(data.EndTime, NOW.AddSeconds(100));
}

TEST(LiveEventData, AStoredRunLosesTheTimeAway) {
  FlowerEventData written;
  written.Merge(Term(7, 100), NOW);
  written.LevelsCompleted = 4;
  Json json = written.ToJsonObject();
  const auto read = [&json](int secondsLater) {
    FlowerEventData data;
    data.CreateDataFromStoredJson(json, NOW.AddSeconds(secondsLater));
    return data;
  };
  EXPECT_EQ(read(30).TimeLeft.WholeSeconds(), 70);
  EXPECT_EQ(read(30).LevelsCompleted, 4);
  // With the clock 30 seconds back, the end date alone would give 130 seconds; the time left when
  // it was stored caps that at 100.
  EXPECT_EQ(read(-30).TimeLeft.WholeSeconds(), 100);
  EXPECT_EQ(read(101).LevelsCompleted, 0);
  json.Set("date_end", "never");
  EXPECT_EQ(read(0).LevelsCompleted, 0);
}

using LiveEventReading = GameTest;

TEST_F(LiveEventReading, ACheckpointAddsUpRepeatsAndSkipsUnknownNames) {
  // The coins add up to 10 + 5 = 15 and 120 minutes become 7200 seconds. "Coins" differs in case,
  // so it is reported and left out. The plow is listed first but comes out last.
  const FlowerEventCheckpointInfo checkpoint(Json::Parse(R"({"level": 5, "rewards": [
    {"name": "plow", "count": 1}, {"name": "coins", "count": 10}, {"name": "Coins", "count": 99},
    {"name": "unlim_lives_minutes", "count": 120}, {"name": "coins", "count": 5}]})"));
  ExpectError("Incorrect Chest reward type key: Coins");
  EXPECT_THAT(CreateRewardData(checkpoint),
              ElementsAre(RewardData(15, false), RewardData(7200, true),
                          RewardData(std::vector<BonusRewardData>{{BonusTypes::LineVertical, 1}})));
}

TEST_F(LiveEventReading, Countdowns) {
  StartGame();
  // Hours run on past 24 here, whereas GetTimerString turns to whole days and rounds 47 hours down
  // to one.
  EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(30 * 3600 + 65)), "30:01:05");
  EXPECT_EQ(FlowerEventGUIController::GetTimerString(TimeSpan::FromHours(47)), "1 day");
  EXPECT_EQ(FlowerEventGUIController::GetTimerString(TimeSpan::FromMinutes(65)), "01h 05m");
  EXPECT_EQ(FlowerEventGUIController::GetTimerString(TimeSpan::FromSeconds(3599)), "59m 59s");
}

}  // namespace
}  // namespace bw
