#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/text.h"

namespace bw {

// "30:05:09": the hours do not roll over into days.
inline std::string CountdownText(TimeSpan timeLeft, std::string_view separator = ":") {
  const TimeSpan left = std::max(timeLeft, TimeSpan());
  return Format("{0}{3}{1:D2}{3}{2:D2}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds(),
                separator);
}

}  // namespace bw
