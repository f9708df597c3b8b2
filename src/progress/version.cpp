/*
 * Parses dotted version text into number parts and joins them back, so "1.13.0" becomes 1, 13, 0.
 */
#include "progress/version.h"

#include "base/text.h"
#include "engine/services.h"
#include "platform/settings.h"

namespace bw {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  if (text.empty()) return version;
  const auto pieces = Split(text, '.');
  if (pieces.size() < 2 || pieces.size() > 4) return std::nullopt;
  // A new Version starts as {0, 0}; without this, "1.13" would end up as 0.0.1.13.
  version._parts.clear();
  for (const std::string& piece : pieces) {
    // -1 marks a piece that is no number, so "1.x" is refused like a negative part.
    const int number = ParseInt(piece).value_or(-1);
    if (number < 0) return std::nullopt;
    version._parts.push_back(number);
  }
  return version;
}

Version Version::OfApplication() {
  return Parse(GetSettings().GetString("application.version")).value_or(Version());
}

std::string Version::ToString() const {
  std::vector<std::string> pieces;
  for (const int part : _parts) pieces.push_back(std::to_string(part));
  return Join(pieces, ".");
}

}  // namespace bw
