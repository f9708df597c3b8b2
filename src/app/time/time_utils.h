#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace bw {

class Json;

// Dates as stored records hold them: Unix seconds, or the texts that older versions wrote. The empty date
// means "never" and survives the trip in every time zone.
class TimeUtils {
 public:
  // Takes the date as local time unless it is marked as UTC. 0 when that falls outside the calendar.
  static int64_t GetUnixTimeStamp(DateTime local);
  static int64_t GetUnixTimeStampFromUtc(DateTime utc);
  // For both, 0 gives the empty date.
  static DateTime GetUtcDateTime(int64_t timeStamp);
  static DateTime GetLocalDateTime(int64_t timeStamp);

  // A text that is neither empty nor a date is logged.
  static std::optional<DateTime> TryLegacyParse(std::string_view text);
  // "2021.03.04 05:06:07". Any other shape, or a date that doesn't exist, gives the empty date.
  static DateTime ParseWithUserDataFormat(std::string_view text);

  // The time stamp wins; without one the old text is read. A record that can be changed, and the store, get
  // the stamp added, so that the text is read only once.
  static DateTime GetDateTimeFromJson(const Json& json, std::string_view legacyStringKey,
                                      std::string_view timeStampKey, bool isUtc);
  static DateTime GetDateTimeFromJson(Json& json, std::string_view legacyStringKey,
                                      std::string_view timeStampKey, bool isUtc);
  static DateTime GetDateTimeFromPrefs(std::string_view legacyStringKey, std::string_view timeStampKey,
                                       bool isUtc);
};

}  // namespace bw
