#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// A signed length of time in ticks of 100 ns. Arithmetic stops at the ends of the range.
class TimeSpan {
 public:
  static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TICKS_PER_MILLISECOND); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, TICKS_PER_SECOND); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, TICKS_PER_MINUTE); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, TICKS_PER_HOUR); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, TICKS_PER_DAY); }

  constexpr int64_t Ticks() const { return _ticks; }

  // The parts as a countdown shows them: 27 hours are 1 day and 3 hours. All have the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TICKS_PER_MILLISECOND % 1000); }

  // The whole span in one unit. Seconds since the empty date do not fit an int.
  constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
  constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
  constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
  constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
  constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }
  constexpr int64_t WholeSeconds() const { return _ticks / TICKS_PER_SECOND; }

  // "[-][d.]hh:mm:ss"
  std::string ToString() const;

  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Longer than the whole calendar, yet two of them add up without overflow.
  static constexpr int64_t LIMIT = 4'000'000'000'000'000'000;

  constexpr explicit TimeSpan(int64_t ticks)
      : _ticks(ticks > LIMIT    ? LIMIT
               : ticks < -LIMIT ? -LIMIT
                                : ticks) {}

  static constexpr TimeSpan Of(double count, int64_t unit) {
    const auto most = static_cast<double>(LIMIT / unit);
    if (!(count > -most && count < most)) return TimeSpan(count > 0 ? LIMIT : count < 0 ? -LIMIT : 0);
    const auto whole = static_cast<int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    return TimeSpan(whole * unit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }
  constexpr double In(int64_t unit) const { return static_cast<double>(_ticks) / static_cast<double>(unit); }

  int64_t _ticks = 0;
};

// Which clock a date was read from. Only conversions (see Clock) and the round-trip text look at it.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A clock reading in ticks of 100 ns since 1 January of year 1. The default value is the empty date, which
// stored records use for "never". Arithmetic stops at the ends of years 1 and 9999, and comparisons ignore
// the kind. The current time comes from Clock.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date that does not exist; use TryCreate for outside input.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // The result's kind is Utc.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime MaxValue();

  // Reads year-first dates ("2019.05.14 13:22:11", ISO 8601), "12/31/2020 10:00:00 PM", "31.12.2020 22:00"
  // and dates with English month names. A text that names its zone gives the UTC value, of kind Utc.
  static std::optional<DateTime> Parse(std::string_view text);
  // Reads exactly the given pattern of yyyy, MM, dd, HH, mm, ss (or M, d, H, m, s) and literal characters.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  // A pattern of yyyy, yy, MM, dd, HH, hh, mm, ss (one letter drops the leading zero), f to fffffff, tt and
  // literal characters; or "o", the round-trip form: ISO 8601 with seven decimals, and "Z" when UTC.
  std::string ToString(std::string_view pattern = "yyyy.MM.dd HH:mm:ss") const;
  // Takes the reading as UTC, whatever its kind; Clock::ToUnixSeconds takes local ones.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  constexpr bool IsEmpty() const { return _ticks == 0; }
  DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // Sunday is 0.
  int DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int Millisecond() const { return TimeOfDay().Milliseconds(); }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TICKS_PER_DAY); }

  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;
  DateTime AddYears(int count) const;

  DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _kind); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace bw
