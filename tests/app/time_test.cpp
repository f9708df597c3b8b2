/*
 * Checks reading stored dates, parsing the record format and formatting countdowns. Dates may be
 * stored as an old text or as a Unix stamp: the first read turns the text into a stamp, and later
 * reads go by the stamp. The countdown tests need language data loaded, because the unit names are
 * translated.
 */
#include "app/text/lang_manager.h"
#include "app/time/time_utils.h"
#include "app/time/timer_helper.h"
#include "engine/services.h"
#include "platform/key_value_store.h"
#include "support/game_test.h"

namespace bw {
namespace {

using TimeHelpers = GameTest;

// Hours may exceed 24, which lets the tests write spans longer than a day directly.
TimeSpan Span(int hours, int minutes, int seconds) {
  return TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
}

TEST_F(TimeHelpers, AnOldDateTextIsReadOnceAndThenItsStampWins) {
  options.zoneOffset = TimeSpan::FromHours(2);
  StartEngine();
  const DateTime date(2020, 12, 31, 22);
  Json record = Json::Object({{"old", "12/31/2020 10:00:00 PM"}});
  EXPECT_EQ(TimeUtils::GetDateTimeFromJson(record, "old", "stamp", false), date);
  // The text is local time, two hours ahead of UTC. 22:00 read as UTC would be 1609452000, so the
  // stamp is 7200 seconds less.
  EXPECT_EQ(record.GetLong("stamp"), 1609452000 - 7200);
  // Changes the text after the first read. The old date still comes back, so the stamp is what was
  // used.
  record.Set("old", "1/1/1999");
  EXPECT_EQ(TimeUtils::GetDateTimeFromJson(record, "old", "stamp", false), date);

  GetStore().SetString("old", "some day");
  EXPECT_TRUE(TimeUtils::GetDateTimeFromPrefs("old", "stamp", true).IsEmpty());
  ExpectError("[DateTime] Parse error Error");
  // The second read is empty again but no further error is expected, so a bad text is reported
  // once.
  EXPECT_TRUE(TimeUtils::GetDateTimeFromPrefs("old", "stamp", true).IsEmpty());
  EXPECT_EQ(TimeUtils::GetUnixTimeStamp(DateTime()), 0) << "east of UTC it would fall before year 1";
}

TEST(TimeUtils, OnlyARealDateInTheRecordsPatternParses) {
  EXPECT_EQ(TimeUtils::ParseWithUserDataFormat("2021.03.04 05:06:07"), DateTime(2021, 3, 4, 5, 6, 7));
  for (const char* text :
       {"2021.03.04", "2021.02.30 05:06:07", "2021.03.04 25:06:07", "2021.03.04 05:x:07", "2021.03 5:6:7"}) {
    EXPECT_TRUE(TimeUtils::ParseWithUserDataFormat(text).IsEmpty()) << text;
  }
}

TEST_F(TimeHelpers, CountdownsPickTheirUnits) {
  StartEngine();
  LangManager::LoadData();
  LangManager::ChangeLanguage(LangType::EN);
  // The hours are not wrapped at 24, unlike in the form with days.
  EXPECT_EQ(TimerHelper::FormatTimerHours(Span(27, 5, 3)), "27:05:03");
  EXPECT_EQ(TimerHelper::FormatTimerDaysAndTime(Span(51, 4, 0)), "2 d. 3 h. 4 m.");
  // Exactly 24 hours still counts as hours; 51 hours become 2 days and 3 hours.
  EXPECT_EQ(TimerHelper::FormatTimerDaysAndTime(Span(24, 0, 0)), "24 h. 0 m. 0 s.");
  EXPECT_EQ(TimerHelper::GetUnlimTimerString(Span(0, 59, 9)), "59:09");
  EXPECT_EQ(TimerHelper::GetUnlimTimerString(Span(1, 2, 0)), "1h 02m");
  // 71 hours are 2 days and 23 hours, and the rest is cut off, not rounded up.
  EXPECT_EQ(TimerHelper::GetUnlimTimerString(Span(71, 0, 0)), "2 days");
  LangManager::ChangeLanguage(LangType::RU);
  EXPECT_EQ(TimerHelper::FormatTimerDaysAndTime(Span(3, 4, 5)), "3 ч. 4 м. 5 с.");
}

}  // namespace
}  // namespace bw
