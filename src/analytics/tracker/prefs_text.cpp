/*
 * Turns the prefs table into text and back. Serialize escapes keys and values, so that the
 * separators occur only between fields, and finds the type tag by the value's index in the
 * variant. Deserialize splits on the same separators, undoes the escaping and lets the tag pick
 * the parser, so both directions depend on TYPES.
 */
#include "analytics/tracker/prefs_text.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "base/text.h"

namespace bw::MobileEventTracker::PrefsText {
namespace {

using Value = CachedPlayerPrefs::Value;

constexpr std::string_view PARAMETERS_SEPERATOR = " ; ";
constexpr std::string_view KEY_VALUE_SEPERATOR = " : ";

struct ValueType {
  std::string_view tag;
  std::optional<Value> (*parse)(std::string_view);
};

template <auto Parse>
std::optional<Value> ParseValue(std::string_view text) {
  const auto value = Parse(text);
  return value ? std::optional<Value>(*value) : std::nullopt;
}

// In the order of Value's alternatives.
constexpr ValueType TYPES[] = {
    {"String", [](std::string_view text) { return std::optional<Value>(std::string(text)); }},
    {"Int32", ParseValue<ParseInt>},
    {"Int64", ParseValue<ParseLong>},
    {"Boolean", ParseValue<ParseBool>},
    {"Single", ParseValue<ParseFloat>},
};

std::string EscapeNonSeperators(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), ";", "\\;"), ":", "\\:");
}

std::string DeEscapeNonSeperators(std::string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, "\\;", ";"), "\\:", ":"), "\\\\", "\\");
}

// False makes the whole text malformed: fewer than three parts, a value its type cannot parse, or
// a key that is already in the table. Parts beyond the third are ignored with a warning.
bool ReadEntry(std::string_view entry, Table& table) {
  const std::vector<std::string> parts = Split(entry, KEY_VALUE_SEPERATOR);
  if (parts.size() < 3) return false;
  if (parts.size() > 3)
    Log::Warning(Format("PlayerPrefs::Deserialize() parameterContent has {0} elements", parts.size()));
  const auto* type = std::ranges::find(TYPES, parts[2], &ValueType::tag);
  if (type == std::end(TYPES)) {
    Log::Error("Unsupported type: " + parts[2]);
    return true;
  }
  const auto value = type->parse(DeEscapeNonSeperators(parts[1]));
  return value && table.emplace(DeEscapeNonSeperators(parts[0]), *value).second;
}

}  // namespace

std::string TextOf(const Value& value) {
  return std::visit([](const auto& held) { return ToText(held); }, value);
}

std::string Serialize(const Table& table) {
  std::vector<std::string> entries;
  for (const auto& [key, value] : table) {
    entries.push_back(Join(
        {EscapeNonSeperators(key), EscapeNonSeperators(TextOf(value)), std::string(TYPES[value.index()].tag)},
        KEY_VALUE_SEPERATOR));
  }
  return Join(entries, PARAMETERS_SEPERATOR);
}

std::optional<Table> Deserialize(std::string_view text) {
  // One line ending is dropped, or the last type would read as Int32 plus a line break, match no
  // tag and be skipped.
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  Table table;
  for (const std::string& entry : Split(text, PARAMETERS_SEPERATOR)) {
    if (!entry.empty() && !ReadEntry(entry, table)) return std::nullopt;
  }
  return table;
}

}  // namespace bw::MobileEventTracker::PrefsText
