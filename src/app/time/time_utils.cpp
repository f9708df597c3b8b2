/*
 * Converts dates to and from Unix seconds and moves old text dates over to time stamps. The
 * readers look for a stamp first and parse the old text only without one; isUtc decides whether
 * the result is a UTC or a local date. Stored records hold the empty date as 0, which keeps it
 * clear of time zone shifts.
 */
#include "app/time/time_utils.h"

#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"

namespace bw {
namespace {

// The empty date, written in one time zone and read in another, lands some hours into year 1.
bool MeansNever(int64_t timeStamp) {
  // The bound is the second day of year 1, so a stamp within or before the first day counts as
  // empty.
  return timeStamp == 0 || timeStamp < DateTime().AddDays(1).ToUnixSeconds();
}

DateTime FromStamp(int64_t timeStamp, bool isUtc) {
  return isUtc ? TimeUtils::GetUtcDateTime(timeStamp) : TimeUtils::GetLocalDateTime(timeStamp);
}

int64_t ToStamp(DateTime date, bool isUtc) {
  if (date.IsEmpty()) return 0;
  return isUtc ? TimeUtils::GetUnixTimeStampFromUtc(date) : TimeUtils::GetUnixTimeStamp(date);
}

DateTime FromLegacyText(std::string_view text, bool isUtc) {
  const DateTime date = TimeUtils::TryLegacyParse(text).value_or(DateTime());
  // A text may carry its own UTC mark; it is shifted only when the caller wants local time.
  return !isUtc && date.Kind() == DateTimeKind::Utc ? GetClock().ToLocal(date) : date;
}

}  // namespace

int64_t TimeUtils::GetUnixTimeStamp(DateTime local) {
  const DateTime utc = GetClock().ToUtc(local);
  // Date arithmetic stops at the calendar's ends, so a date beyond them doesn't convert back. It throws
  // nothing, so that is the one failure here, and there is no other to log.
  const bool atCalendarEnd = utc.IsEmpty() || utc == DateTime::MaxValue();
  // At an offset of +3 hours, 01:00 on the first day of year 1 stops at the empty date: the
  // difference is one hour, not three, so the result is 0.
  if (atCalendarEnd && local.Kind() != DateTimeKind::Utc && local - utc != GetClock().OffsetAt(utc)) return 0;
  return utc.ToUnixSeconds();
}

int64_t TimeUtils::GetUnixTimeStampFromUtc(DateTime utc) {
  return utc.ToUnixSeconds();
}

DateTime TimeUtils::GetUtcDateTime(int64_t timeStamp) {
  return MeansNever(timeStamp) ? DateTime() : DateTime::FromUnixSeconds(timeStamp);
}

DateTime TimeUtils::GetLocalDateTime(int64_t timeStamp) {
  return MeansNever(timeStamp) ? DateTime() : GetClock().ToLocal(DateTime::FromUnixSeconds(timeStamp));
}

std::optional<DateTime> TimeUtils::TryLegacyParse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto date = DateTime::Parse(text);
  if (!date) Log::Error("[DateTime] Parse error Error");
  return date;
}

DateTime TimeUtils::ParseWithUserDataFormat(std::string_view text) {
  const auto halves = Split(text, ' ');
  if (halves.size() != 2) return {};
  std::vector<int> numbers;
  for (const auto& parts : {Split(halves[0], '.'), Split(halves[1], ':')}) {
    if (parts.size() != 3) return {};
    // An unreadable number becomes -1, which TryCreate refuses in every position.
    for (const std::string& part : parts) numbers.push_back(ParseInt(part).value_or(-1));
  }
  return DateTime::TryCreate(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5])
      .value_or(DateTime());
}

DateTime TimeUtils::GetDateTimeFromJson(const Json& json, std::string_view legacyStringKey,
                                        std::string_view timeStampKey, bool isUtc) {
  if (json.Has(timeStampKey)) return FromStamp(json.GetLong(timeStampKey), isUtc);
  return FromLegacyText(json.GetString(legacyStringKey), isUtc);
}

DateTime TimeUtils::GetDateTimeFromJson(Json& json, std::string_view legacyStringKey,
                                        std::string_view timeStampKey, bool isUtc) {
  // as_const picks the read-only overload; without it this method would call itself without end.
  const DateTime date = GetDateTimeFromJson(std::as_const(json), legacyStringKey, timeStampKey, isUtc);
  // A text that gave no date adds 0, so it isn't parsed and logged again at the next read.
  if (!json.Has(timeStampKey)) json.Set(timeStampKey, ToStamp(date, isUtc));
  return date;
}

DateTime TimeUtils::GetDateTimeFromPrefs(std::string_view legacyStringKey, std::string_view timeStampKey,
                                         bool isUtc) {
  KeyValueStore& store = GetStore();
  // An unreadable stamp counts as 0 and gives the empty date; the old text is not tried again.
  if (const std::string* stamp = store.Find(timeStampKey))
    return FromStamp(ParseLong(*stamp).value_or(0), isUtc);
  const DateTime date = FromLegacyText(store.GetString(legacyStringKey), isUtc);
  store.SetString(timeStampKey, ToText(ToStamp(date, isUtc)));
  return date;
}

}  // namespace bw
