#include "platform/clock.h"

namespace bw {

DateTime Clock::ToLocal(DateTime utc) const {
  if (utc.Kind() == DateTimeKind::Local) return utc;
  return (utc + OffsetAt(utc)).WithKind(DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime local) const {
  if (local.Kind() == DateTimeKind::Utc) return local;
  // The offset depends on the instant that is being sought, so a first guess at it picks the offset.
  const DateTime guess = local - OffsetAt(local);
  return (local - OffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

}  // namespace bw
