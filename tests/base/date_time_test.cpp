/*
 * Checks DateTime and TimeSpan: calendar arithmetic, behaviour at both ends of the range, and
 * conversion to and from text. Arithmetic that leaves the range stops at its ends, whereas
 * constructing an impossible date throws. Parse accepts many forms and ParseExact just the given
 * pattern; both return an empty optional for text they cannot read.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {
namespace {

TEST(DateTime, CountsFromYearOne) {
  EXPECT_EQ(DateTime().ToString(), "0001.01.01 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
  // A tick is 100 nanoseconds, so this is 62,135,596,800 seconds from year 1 to 1970.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);

  const DateTime leapDay = DateTime::FromUnixSeconds(1'709'211'909);
  EXPECT_EQ(leapDay.ToString("M/d/yy h:mm:ss tt"), "2/29/24 1:05:09 PM");
  EXPECT_EQ(leapDay.ToUnixSeconds(), 1'709'211'909);
  // Thursday is 4 when Sunday is 0. The day of the year is 31 + 29 = 60.
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  // 2025 has no 29 February, so the day is cut to the 28th. Two months back, December has a 29th
  // and keeps it.
  EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 13, 5, 9));
  EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfTheCalendar) {
  EXPECT_TRUE(DateTime().AddDays(-1).IsEmpty());
  EXPECT_TRUE(DateTime::FromUnixSeconds(INT64_MIN).IsEmpty());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
  // The infinite step stops at the maximum, and adding years to that stays there without
  // overflowing.
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(INFINITY).AddYears(INT32_MAX), DateTime::MaxValue());
  EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
  // Counts whole days only. The last day is one tick short, so it is left out.
  EXPECT_EQ((DateTime::MaxValue() - DateTime()).Days(), 3'652'058);
}

TEST(DateTime, SplitsSpansIntoParts) {
  // 303.5 seconds are 5 minutes and 3.5 seconds. ToString drops the half second, TotalSeconds
  // keeps it.
  const TimeSpan span = TimeSpan::FromHours(27) + TimeSpan::FromSeconds(303.5);
  EXPECT_EQ(span.ToString(), "1.03:05:03");
  EXPECT_EQ((-span).ToString(), "-1.03:05:03");
  EXPECT_EQ(span.TotalSeconds(), 97'503.5);
}

TEST(DateTime, ReadsTheUsualForms) {
  // Slashes mean month first, while dots with the year at the end mean day first. A text with a
  // zone is converted to UTC and marked Z: 01:00 at +03:30 is 21:30 on the day before. A text
  // without one stays unmarked.
  const std::pair<const char*, const char*> cases[] = {
      {"2019.05.14 13:22:11", "2019-05-14T13:22:11.0000000"},
      {" 2019-05-14\n", "2019-05-14T00:00:00.0000000"},
      {"12/31/2020 10:00:00 PM", "2020-12-31T22:00:00.0000000"},
      {"1/2/20 12:05 am", "2020-01-02T00:05:00.0000000"},
      {"01.02.2020 22:00", "2020-02-01T22:00:00.0000000"},
      {"March 4, 2021", "2021-03-04T00:00:00.0000000"},
      {"Thu, 04 Mar 2021 05:06:07 GMT", "2021-03-04T05:06:07.0000000Z"},
      {"2027-01-04T12:00:00.1234567Z", "2027-01-04T12:00:00.1234567Z"},
      {"2027-01-04T01:00:00.5+03:30", "2027-01-03T21:30:00.5000000Z"},
  };
  for (auto [text, expected] : cases)
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString("o"), expected);

  for (const char* bad :
       {"", "soon", "20190514", "2019.13.01", "2019.02.30", "0000-01-01", "2019.05.14 24:00",
        "2019.05.14 13:00 PM", "2019.05.14 13", "2019.05.14 13:22 x", "2019.05.14 1:00+99"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, ReadsAnExactPatternOnly) {
  // "dd" demands two digits, so "7.3.1990" fails below, while a single "d" or "M" also takes two,
  // as in "7.11.1990".
  EXPECT_EQ(DateTime::ParseExact("07.03.1990", "dd.MM.yyyy"), DateTime(1990, 3, 7));
  EXPECT_EQ(DateTime::ParseExact("7.11.1990", "d.M.yyyy"), DateTime(1990, 11, 7));
  for (const char* bad : {"7.3.1990", "07.03", "07/03/1990", "07.03.19901", "31.04.1990"}) {
    EXPECT_FALSE(DateTime::ParseExact(bad, "dd.MM.yyyy")) << bad;
  }
}

}  // namespace
}  // namespace bw
