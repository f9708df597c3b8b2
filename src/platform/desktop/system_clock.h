#pragma once

#include "platform/clock.h"

namespace bw {

// The operating system's clock and time zone.
class SystemClock final : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan OffsetAt(DateTime utc) const override;
};

}  // namespace bw
