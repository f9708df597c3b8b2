#pragma once

#include <string_view>

#include "base/date_time.h"

namespace bw {

// How far the zone's local time is ahead of UTC at that instant. A zone is an offset such as "+03:00" or
// "-09:30", or a name of the system's zone database such as "Europe/Moscow". Throws for anything else.
TimeSpan ZoneOffset(std::string_view zone, DateTime utc);

}  // namespace bw
