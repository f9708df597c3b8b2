#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace bw {

// The device's wall clock and time zone. The player can set both, so the time may jump either way.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime UtcNow() const = 0;
  // How far local time is ahead of UTC at that instant.
  virtual TimeSpan OffsetAt(DateTime utc) const = 0;

  DateTime Now() const { return ToLocal(UtcNow()); }
  DateTime Today() const { return Now().Date(); }

  // A date that is of the wanted kind already is returned as it is; any other is taken as the opposite kind.
  DateTime ToLocal(DateTime utc) const;
  DateTime ToUtc(DateTime local) const;
  int64_t ToUnixSeconds(DateTime local) const { return ToUtc(local).ToUnixSeconds(); }
};

// A clock that moves only when told to, in a zone with no summer time.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime utc = DateTime(2027, 1, 4, 12), TimeSpan offset = {})
      : _utc(utc), _offset(offset) {}

  DateTime UtcNow() const override { return _utc.WithKind(DateTimeKind::Utc); }
  TimeSpan OffsetAt(DateTime) const override { return _offset; }

  void Set(DateTime utc) { _utc = utc; }
  void Advance(TimeSpan span) { _utc += span; }
  void SetOffset(TimeSpan offset) { _offset = offset; }

 private:
  DateTime _utc;
  TimeSpan _offset;
};

}  // namespace bw
