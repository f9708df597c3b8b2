/*
 * Reads dates by taking pieces off the front of a text. Parse works out the layout itself: it
 * passes one Scanner to the date, time and zone readers in that order, each leaving the rest to
 * the next, and refuses text left over at the end. ParseExact lets a pattern drive a Scanner
 * instead. A missing number travels on as -1 until a range check or TryCreate turns it down.
 */
#include <algorithm>
#include <array>

#include "base/date_time.h"
#include "base/text.h"

namespace bw {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::array<std::string_view, 12> MONTHS = {"january",   "february", "march",    "april",
                                                     "may",       "june",     "july",     "august",
                                                     "september", "october",  "november", "december"};
constexpr std::array<std::string_view, 7> WEEKDAYS = {"sunday",   "monday", "tuesday", "wednesday",
                                                      "thursday", "friday", "saturday"};

// Takes pieces off the front of a text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool Skip(std::string_view word) {
    if (!_rest.starts_with(word)) return false;
    _rest.remove_prefix(word.size());
    return true;
  }

  // An empty run is a valid result and moves nothing, so callers can take optional separators
  // without a test.
  std::string_view Take(std::string_view characters, size_t most = std::string_view::npos) {
    const std::string_view run = _rest.substr(0, std::min(_rest.find_first_not_of(characters), most));
    _rest.remove_prefix(run.size());
    return run;
  }

  // -1 when there are too few digits, which no part of a date accepts.
  int Number(size_t leastDigits, size_t mostDigits) {
    const std::string_view digits = Take(DIGITS, mostDigits);
    return digits.size() < leastDigits ? -1 : ParseInt(digits).value_or(-1);
  }

  // The place, from 1, of the name or three-letter abbreviation that comes next; 0 when none does.
  int Name(const auto& names) {
    // Peeks through a copy, so a word that is no name stays in place. The whole run of letters
    // must match: "sep" and "september" do, "sept" does not.
    const std::string_view word = Scanner(_rest).Take(LETTERS);
    for (size_t i = 0; i < names.size(); ++i) {
      if ((word == names[i] || word == names[i].substr(0, 3)) && Skip(word)) return static_cast<int>(i) + 1;
    }
    return 0;
  }

 private:
  std::string_view _rest;
};

std::optional<DateTime> ReadDate(Scanner& scanner) {
  if (scanner.Name(WEEKDAYS)) scanner.Take(", ");

  std::array<int, 3> parts{};
  bool yearFirst = false;
  bool dayFirst = false;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string_view separator = i == 0 ? "" : scanner.Take("./-, ");
    if (i > 0 && separator.empty()) return std::nullopt;
    parts[i] = i < 2 ? scanner.Name(MONTHS) : 0;
    // A month name or a lone dot in second place means day first, as in "14 may 2019" and
    // "31.12.2020"; "12/31/2020" is month first.
    if (i == 1) dayFirst = parts[i] > 0 || separator == ".";
    if (parts[i] > 0) continue;

    const std::string_view digits = scanner.Take(DIGITS, 4);
    parts[i] = ParseInt(digits).value_or(-1);
    if (i == 0) yearFirst = digits.size() > 2;
    // Two-digit years run from 1950 to 2049: 49 gives 2049, 50 gives 1950. After a leading year
    // the third part is a day and stays as it is.
    if (i == 2 && !yearFirst && digits.size() == 2) parts[i] += parts[i] < 50 ? 2000 : 1900;
  }
  if (yearFirst) return DateTime::TryCreate(parts[0], parts[1], parts[2]);
  return DateTime::TryCreate(parts[2], parts[dayFirst ? 1 : 0], parts[dayFirst ? 0 : 1]);
}

std::optional<TimeSpan> ReadTimeOfDay(Scanner& scanner) {
  int hour = scanner.Number(1, 2);
  // Minutes are required, so a lone hour yields -1 here and fails below; seconds may be left out.
  const int minute = scanner.Skip(":") ? scanner.Number(1, 2) : -1;
  const int second = scanner.Skip(":") ? scanner.Number(1, 2) : 0;
  std::string fraction(scanner.Skip(".") ? scanner.Take(DIGITS) : "");
  // Seven decimals count ticks of 100 ns: "5" becomes 5000000, half a second. Further digits are
  // cut off, so the number fits an int.
  fraction.resize(7, '0');

  scanner.Take(" ");
  const bool afternoon = scanner.Skip("pm");
  if (afternoon || scanner.Skip("am")) {
    if (hour < 0 || hour > 12) return std::nullopt;
    // 12 am becomes 0, 12 pm stays 12 and 10 pm becomes 22.
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  const auto time = DateTime::TryCreate(1, 1, 1, hour, minute, second);
  if (!time) return std::nullopt;
  return time->TimeOfDay() + TimeSpan::FromTicks(*ParseInt(fraction));
}

// Reads "Z", "GMT" or an offset such as "+03:00".
std::optional<TimeSpan> ReadZone(Scanner& scanner) {
  const bool named = scanner.Skip("z") || scanner.Skip("gmt") || scanner.Skip("utc");
  const std::string_view sign = scanner.Take("+-", 1);
  if (sign.empty()) return named ? std::optional(TimeSpan()) : std::nullopt;

  const int hours = scanner.Number(1, 2);
  scanner.Skip(":");
  // Accepts "+3", "+0300" and "+03:00"; minutes that are present need two digits.
  const int minutes = scanner.AtEnd() ? 0 : scanner.Number(2, 2);
  if (hours < 0 || hours > 14 || minutes < 0 || minutes > 59) return std::nullopt;
  return TimeSpan::FromMinutes((sign == "-" ? -1 : 1) * (hours * 60 + minutes));
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string lowered = ToLower(Trim(text));
  Scanner scanner(lowered);
  const auto date = ReadDate(scanner);
  if (!date || scanner.AtEnd()) return date;

  if (scanner.Take("t, ").empty()) return std::nullopt;
  const auto timeOfDay = ReadTimeOfDay(scanner);
  if (!timeOfDay) return std::nullopt;
  scanner.Take(" ");
  if (scanner.AtEnd()) return *date + *timeOfDay;

  const auto offset = ReadZone(scanner);
  if (!offset || !scanner.AtEnd()) return std::nullopt;
  // A zone ahead of UTC shows the later clock, so its offset is subtracted: 13:22 at +03:00 is
  // 10:22 UTC.
  return (*date + *timeOfDay - *offset).WithKind(DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  constexpr std::string_view FIELDS = "yMdHms";
  // Runs parallel to FIELDS. A field that the pattern lacks keeps its default, so "HH:mm" gives a
  // time on 1 January of year 1.
  std::array<int, FIELDS.size()> values = {1, 1, 1, 0, 0, 0};
  Scanner scanner(text);
  while (!pattern.empty()) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    if (const size_t field = FIELDS.find(run[0]); field != FIELDS.npos) {
      // "yyyy" takes exactly four digits and "M" one or two, so "yyyyMMdd" can split "20190514"
      // without separators.
      values[field] = scanner.Number(run.size(), std::max<size_t>(run.size(), 2));
    } else if (!scanner.Skip(run)) {
      return std::nullopt;
    }
  }
  if (!scanner.AtEnd()) return std::nullopt;
  return TryCreate(values[0], values[1], values[2], values[3], values[4], values[5]);
}

}  // namespace bw
