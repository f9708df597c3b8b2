#pragma once

#include <string>

#include "base/date_time.h"

namespace bw {

// The texts of countdowns, in the player's language.
class TimerHelper {
 public:
  // "27:05:03"
  static std::string FormatTimerHours(TimeSpan span);
  // "2 d. 3 h. 4 m." above 24 hours, "3 h. 4 m. 5 s." up to there.
  static std::string FormatTimerDaysAndTime(TimeSpan span);
  // Whole days, then hours and minutes, and in the last hour "59:09".
  static std::string GetUnlimTimerString(TimeSpan span);
};

}  // namespace bw
