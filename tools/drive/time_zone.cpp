/*
 * Turns the text of a time zone into its offset from UTC at a given moment. A signed offset is
 * worked out directly; anything else must be a plain name with a file in the zone folder, and is
 * then resolved by the C library through the TZ variable. Text that is neither throws.
 */
#include "drive/time_zone.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/text.h"
#include "platform/files.h"

namespace bw {
namespace {

constexpr int LONGEST_OFFSET_HOURS = 14;

// "+03:00", "-0930" or "+5".
std::optional<TimeSpan> ParseOffset(std::string_view text) {
  if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
  std::string digits(text.substr(1));
  std::erase(digits, ':');
  // One or two digits are hours and four are hours with minutes. Three are turned down, since
  // "930" doesn't say where the hours end.
  if (digits.size() != 4 && digits.size() > 2) return std::nullopt;
  const auto hours = ParseInt(digits.substr(0, std::min<size_t>(2, digits.size())));
  const auto minutes = digits.size() == 4 ? ParseInt(digits.substr(2)) : std::optional<int>(0);
  // The lower bounds matter because only the first sign has been taken off: "+-5" must not pass as
  // minus five hours. The hour alone is held to the limit, so "+14:59" still passes.
  if (!hours || !minutes || *hours < 0 || *hours > LONGEST_OFFSET_HOURS || *minutes < 0 || *minutes >= 60)
    return std::nullopt;
  const TimeSpan offset = TimeSpan::FromHours(*hours) + TimeSpan::FromMinutes(*minutes);
  // The sign is applied to the whole sum. "-0930" is -(9 h + 30 min), where negating the hours
  // alone would give minus eight and a half.
  return text[0] == '-' ? -offset : offset;
}

// Only a plain name of the database is looked up, never a path of the caller's choosing.
bool IsZoneName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '_' || c == '-' || c == '+';
  });
}

// An empty TZDIR counts as unset.
std::string ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// The C library knows the zones; it is told one through TZ, which is then put back.
TimeSpan OffsetOfNamedZone(const std::string& name, DateTime utc) {
  const char* previous = std::getenv("TZ");
  // Copied before TZ is overwritten, because the pointer from getenv may not outlive setenv.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("TZ", name.c_str(), 1);
  tzset();
  const time_t seconds = utc.ToUnixSeconds();
  tm local{};
  // The offset is the one in force at that moment, daylight saving included. For Europe/Moscow in
  // January 2027 tm_gmtoff is 10800, which is three hours.
  localtime_r(&seconds, &local);
  if (saved) {
    setenv("TZ", saved->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // Putting the variable back isn't enough: the C library must read it again, or later local times
  // could still use the named zone.
  tzset();
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

TimeSpan ZoneOffset(std::string_view zone, DateTime utc) {
  if (const auto offset = ParseOffset(zone)) return *offset;
  const std::string name(zone);
  // The C library doesn't report an unknown name but falls back to UTC, so the file is looked for
  // first. "Europe" exists too, but as a folder, and is no zone.
  if (!IsZoneName(name) || !Files::Exists(Files::Join(ZoneFolder(), name)) ||
      Files::IsFolder(Files::Join(ZoneFolder(), name)))
    throw std::runtime_error("--zone takes an offset such as +03:00 or a zone such as Europe/Moscow, not " +
                             name);
  return OffsetOfNamedZone(name, utc);
}

}  // namespace bw
