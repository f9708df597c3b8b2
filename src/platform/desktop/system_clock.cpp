/*
 * Reads UTC time and the local zone's offset from the C library.
 */
#include "platform/desktop/system_clock.h"

#include <ctime>

namespace bw {

DateTime SystemClock::UtcNow() const {
  timespec now{};
  timespec_get(&now, TIME_UTC);
  // A tick is 100 nanoseconds, so 1,500 ns becomes 15 ticks.
  return DateTime::FromUnixSeconds(now.tv_sec) + TimeSpan::FromTicks(now.tv_nsec / 100);
}

TimeSpan SystemClock::OffsetAt(DateTime utc) const {
  const time_t seconds = utc.ToUnixSeconds();
  tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace bw
