#include "base/text.h"
#include "drive/drive_test.h"
#include "drive/time_zone.h"
#include "support/fixtures.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CommandsTest = DriveTest;

// An entry written as the game would is read back the same, and the game that starts next reads it.
TEST_F(CommandsTest, StoreSetWritesAsTheGameWouldForTheNextStart) {
  Launch();
  Run("tap Close");
  Run("settle");
  Json progress = Run("store UserData")["value"];
  progress.Set("coins", 4321);
  EXPECT_EQ(Run("store-set UserData " + progress.Dump()).GetString("scrambler"), "store");
  EXPECT_EQ(Run("store-set FlowerEventData {\"a\": 1}").GetString("scrambler"), "events");
  EXPECT_EQ(Run("store UserData")["value"], progress);
  EXPECT_THAT(Fail("store-set UserData {coins"), HasSubstr("is not JSON"));

  Launch();
  Run("level 1");
  EXPECT_EQ(Run("store UserData")["value"].GetInt("coins"), 4321);
}

// The diagnostic log keeps its newest 200 entries.
TEST_F(CommandsTest, LogFillsTheDiagnosticLogUpToItsLimit) {
  Launch();
  Run("tap Close");
  Run("settle");
  const int before = Run("log 0").GetInt("kept");
  EXPECT_EQ(Run("log 20").GetInt("kept"), before + 20);
  EXPECT_EQ(Run("log 300").GetInt("kept"), 200);
  EXPECT_THAT(Fail("log -1"), HasSubstr("0 to"));
}

// The monkey's counts agree with what the field itself tells, and a seed repeats a play.
TEST_F(CommandsTest, MonkeyCountsMovesAndReportsAndRepeatsItsSeed) {
  std::vector<Json> plays;
  for (int run = 0; run < 2; ++run) {
    options.dataFolder.clear();
    Launch();
    EXPECT_THAT(Fail("monkey 10"), HasSubstr("No level"));
    Run("level " + FixturePath("drive/every_item.json"));
    Json play = Run("monkey 900 7");
    const Json field = State()["field"];
    EXPECT_EQ(play.GetInt("frames"), 900);
    EXPECT_EQ(play.GetInt("moves"), 30 - field.GetInt("moves"));
    EXPECT_EQ(play.GetInt("reports"), std::ranges::count_if(field["trace"].Items(), [](const Json& entry) {
                return entry.Has("report");
              }));
    EXPECT_GE(play.GetInt("reports"), play.GetInt("moves"));
    EXPECT_GT(play.GetInt("reports"), 0);
    play.Set("cells", field["cells"]);
    plays.push_back(play);
  }
  EXPECT_EQ(plays[0], plays[1]);
}

struct ZoneCase {
  const char* zone;
  int offsetMinutes;
};

TEST(TimeZone, TakesOffsetsAndNamesAndRefusesTheRest) {
  const DateTime winter(2027, 1, 4, 12);
  const DateTime summer(2027, 7, 4, 12);
  const ZoneCase ZONES[] = {{"+03:00", 180}, {"-09:30", -570},       {"+0545", 345},
                            {"+5", 300},     {"Europe/Moscow", 180}, {"UTC", 0}};
  for (const auto& [zone, minutes] : ZONES)
    EXPECT_EQ(ZoneOffset(zone, winter), TimeSpan::FromMinutes(minutes)) << zone;
  // A name follows its summer time, at the instant asked for.
  EXPECT_EQ(ZoneOffset("Europe/Berlin", winter), TimeSpan::FromHours(1));
  EXPECT_EQ(ZoneOffset("Europe/Berlin", summer), TimeSpan::FromHours(2));
  for (const char* wrong : {"+15:00", "+03:60", "3:00", "Nowhere/Town", "../etc/passwd", "/etc/passwd", ""})
    EXPECT_THROW(ZoneOffset(wrong, winter), std::runtime_error) << wrong;
}

// Local days change at local midnight: three hours east of UTC the gift of a new day comes at 21:00 UTC.
class EverydayGiftZone : public DriveTest, public testing::WithParamInterface<ZoneCase> {};

INSTANTIATE_TEST_SUITE_P(Zones, EverydayGiftZone,
                         testing::Values(ZoneCase{"+03:00", 180}, ZoneCase{"Europe/Moscow", 180},
                                         ZoneCase{"+00:00", 0}));

TEST_P(EverydayGiftZone, TheGiftsDayChangesAtLocalMidnight) {
  options.now = DateTime(2027, 1, 4, 12);
  options.zoneOffset = ZoneOffset(GetParam().zone, options.now);
  Launch();
  Run("tap Close");
  Run("settle");
  Run("level 1");
  Run("autoplay");
  Run("settle");
  Run("tap Next");
  Run("settle");
  while (!State().GetArray("windows").empty()) {
    Run("tap Close");
    Run("settle");
  }
  const auto giftAfter = [&](int seconds) {
    Run(Format("clock {0}", seconds));
    Run("pause");
    Run("resume");
    Run("settle");
    return State().GetStrings("windows");
  };
  // Level 1 takes a few minutes of the clock at most, so this is before 21:00 UTC.
  const DateTime now = game->WallClock().UtcNow();
  const int toTenToNine = static_cast<int>((DateTime(2027, 1, 4, 20, 50) - now).TotalSeconds());
  ASSERT_GT(toTenToNine, 0);
  EXPECT_THAT(giftAfter(toTenToNine), IsEmpty());
  // 21:10 UTC.
  const std::vector<std::string> windows = giftAfter(20 * 60);
  if (GetParam().offsetMinutes == 180) {
    EXPECT_THAT(windows, ElementsAre("EverydayGift"));
  } else {
    EXPECT_THAT(windows, IsEmpty());
  }
}

}  // namespace
}  // namespace bw
