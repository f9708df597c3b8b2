/*
 * Reads a stored number into a field and keeps it within bounds whatever the save holds. Fit does
 * the work; Read logs what was mended, and ReadQuietly only reports it.
 */
#include "progress/stored_number.h"

#include <algorithm>
#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace bw {
namespace {

// ToBound means the field was given a bound, Kept that it wasn't touched.
enum class Mend { None, ToBound, Kept };

Mend Fit(const Json& value, int& field, int least, int most) {
  if (value.IsNull()) {
    // Bounds that leave out 0 still hold: with 1 to 9, null gives 1 and doesn't count as mended.
    field = std::clamp(0, least, most);
    return Mend::None;
  }
  try {
    const int number = value.AsInt();
    field = std::clamp(number, least, most);
    return field == number ? Mend::None : Mend::ToBound;
  } catch (const JsonError&) {
  }
  // Too big for an int, or a fraction far out.
  try {
    const double number = value.AsDouble();
    // NaN compares false with everything, so without this line it would be set to the upper bound.
    if (std::isnan(number)) return Mend::Kept;
    // AsInt has already failed, so the number is taken to lie outside: 1e12 gives the upper bound,
    // -1e12 the lower.
    field = number < least ? least : most;
    return Mend::ToBound;
  } catch (const JsonError&) {
    return Mend::Kept;
  }
}

}  // namespace

void StoredNumber::Read(const Json& value, int& field, int least, int most, std::string_view record,
                        std::string_view key) {
  const int before = field;
  switch (Fit(value, field, least, most)) {
    case Mend::None:
      return;
    case Mend::ToBound:
      return Log::Warning(Format("The stored \"{0}\" held {1} for \"{2}\", outside {3} to {4}; it is now {5}",
                                 record, value.Dump(), key, least, most, field));
    case Mend::Kept:
      return Log::Warning(
          Format("The stored \"{0}\" held no number for \"{1}\"; it stays {2}", record, key, before));
  }
}

bool StoredNumber::ReadQuietly(const Json& value, int& field, int least, int most) {
  return Fit(value, field, least, most) == Mend::None;
}

}  // namespace bw
