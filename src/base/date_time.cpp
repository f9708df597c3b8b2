/*
 * Keeps a date as a count of ticks from the start of year 1 and works out the calendar fields from
 * it through std::chrono at each call. Dates are built through FromTicks, which holds them between
 * year 1 and the end of 9999. Creating a date from fields that don't exist is refused instead:
 * TryCreate gives nothing and the constructor throws.
 */
#include "base/date_time.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/text.h"

namespace bw {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr int64_t DAYS_BEFORE_1970 = 719'162;
constexpr int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY;

chrono::year_month_day CalendarOf(int64_t ticks) {
  // chrono counts its days from 1970, so the days before that are taken off first.
  return chrono::sys_days(chrono::days(ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

int DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

std::string Padded(int64_t number, size_t width) {
  return ToText(number, std::string(width, '0'));
}

// The text of `run`, which is one pattern character repeated.
std::string PrintField(DateTime time, std::string_view run) {
  const size_t width = run.size();
  switch (run[0]) {
    case 'y':
      return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M':
      return Padded(time.Month(), width);
    case 'd':
      return Padded(time.Day(), width);
    case 'H':
      return Padded(time.Hour(), width);
    case 'h':
      // Midnight and noon read 12: hour 0 gives 11 % 12 + 1, while hour 13 gives 24 % 12 + 1,
      // which is 1.
      return Padded((time.Hour() + 11) % 12 + 1, width);
    case 'm':
      return Padded(time.Minute(), width);
    case 's':
      return Padded(time.Second(), width);
    case 'f':
      // Padding comes before the cut, so leading zeros survive and shorter runs drop digits
      // without rounding.
      return Padded(time.Ticks() % TimeSpan::TICKS_PER_SECOND, 7).substr(0, width);
    case 't':
      return time.Hour() < 12 ? "AM" : "PM";
    default:
      return std::string(run);
  }
}

}  // namespace

std::string TimeSpan::ToString() const {
  // The fields are taken from the positive span, so one minus sign stands in front.
  if (_ticks < 0) return "-" + (-*this).ToString();
  return Format(Days() > 0 ? "{0}.{1:00}:{2:00}:{3:00}" : "{1:00}:{2:00}:{3:00}", Days(), Hours(), Minutes(),
                Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const auto time = TryCreate(year, month, day, hour, minute, second);
  if (!time) {
    throw std::out_of_range(
        Format("There is no {0}.{1:00}.{2:00} {3:00}:{4:00}:{5:00}", year, month, day, hour, minute, second));
  }
  *this = time->WithKind(kind);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The month is checked before DaysInMonth uses it, and the day's limit knows leap years.
  if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
      !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
    return std::nullopt;
  }
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  const int seconds = (hour * 60 + minute) * 60 + second;
  return FromTicks(UNIX_EPOCH_TICKS + days * TimeSpan::TICKS_PER_DAY + seconds * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime time;
  time._ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
  time._kind = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromTicks(UNIX_EPOCH_TICKS, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::MaxValue() {
  return FromTicks(MAX_TICKS);
}

std::string DateTime::ToString(std::string_view pattern) const {
  if (pattern == "o")
    return ToString("yyyy-MM-ddTHH:mm:ss.fffffff") + (_kind == DateTimeKind::Utc ? "Z" : "");

  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    text += PrintField(*this, run);
    pattern.remove_prefix(run.size());
  }
  return text;
}

int64_t DateTime::ToUnixSeconds() const {
  // Each side is divided on its own so that the result rounds down before 1970 as well: half a
  // second earlier gives -1, where dividing the difference would give 0.
  return _ticks / TimeSpan::TICKS_PER_SECOND - UNIX_EPOCH_TICKS / TimeSpan::TICKS_PER_SECOND;
}

int64_t DateTime::ToUnixMilliseconds() const {
  // Milliseconds count upwards from the rounded-down second: half a second before 1970 is -1000 +
  // 500, or -500.
  return ToUnixSeconds() * 1000 + Millisecond();
}

int DateTime::Year() const {
  return int(CalendarOf(_ticks).year());
}

int DateTime::Month() const {
  return static_cast<int>(unsigned(CalendarOf(_ticks).month()));
}

int DateTime::Day() const {
  return static_cast<int>(unsigned(CalendarOf(_ticks).day()));
}

int DateTime::DayOfYear() const {
  return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
  // The calendar starts on a Monday.
  return static_cast<int>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::AddMonths(int count) const {
  const int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
  // Months count from a year 0, so January of year 1 is 12 and anything less lies before the
  // calendar.
  if (months < 12) return FromTicks(0, _kind);
  if (months / 12 > LAST_YEAR) return FromTicks(MAX_TICKS, _kind);

  const auto year = static_cast<int>(months / 12);
  const auto month = static_cast<int>(months % 12) + 1;
  // The day gives way to a shorter month: 31 January 2021 plus one month is 24253, which splits
  // into 2021 and month 2, and the day becomes 28.
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
  // The clamp keeps the product within int; a larger shift would leave the calendar anyway.
  return AddMonths(std::clamp(count, -LAST_YEAR, LAST_YEAR) * 12);
}

}  // namespace bw
