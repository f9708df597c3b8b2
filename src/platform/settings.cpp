/*
 * Keeps the settings as one JSON tree and reads them by dotted path. Load reads the defaults,
 * checks the second file against them and only then merges it, so a file of the wrong kinds never
 * reaches the tree. The typed getters split a path into a section, found by SectionOf, and a last
 * key.
 */
#include "platform/settings.h"

#include <stdexcept>

#include "base/log.h"
#include "base/text.h"
#include "platform/files.h"

namespace bw {
namespace {

Json ReadSettingsFile(const std::string& path) {
  const auto text = Files::Read(path);
  if (!text) throw std::runtime_error("Cannot read the settings file " + path);

  // The reason for text that parses but holds something else, such as a list; TryParse gets its
  // address to report a parse failure.
  std::string error = "it is not a JSON object";
  auto values = Json::TryParse(*text, &error);
  if (!values || !values->IsObject()) {
    throw std::runtime_error(Format("Cannot use the settings file {0}: {1}", path, error));
  }
  return std::move(*values);
}

// The words serve both as message text and as the kinds that CheckAgainst compares. Integer and
// Real share one, so an overlay may give 2 where the default is 1.5.
std::string_view KindOf(const Json& value) {
  switch (value.GetType()) {
    case Json::Type::Null:
      return "null";
    case Json::Type::Bool:
      return "true or false";
    case Json::Type::Integer:
    case Json::Type::Real:
      return "a number";
    case Json::Type::String:
      return "a text";
    case Json::Type::Array:
      return "a list";
    case Json::Type::Object:
      return "a section";
  }
  return "";
}

// The defaults name every setting there is, and the kind of each. A section that is empty there, such as
// the achievements' ids, takes any names.
void CheckAgainst(const Json& defaults, const Json& overlay, const std::string& prefix,
                  const std::string& file) {
  for (const auto& [key, value] : overlay.Members()) {
    const std::string path = prefix + key;
    const Json* usual = defaults.Find(key);
    if (!usual) {
      Log::Warning(
          Format("The settings file {0} names \"{1}\", which is no setting; it is left unread", file, path));
      continue;
    }
    if (KindOf(*usual) != KindOf(value)) {
      throw std::runtime_error(Format("Cannot use the settings file {0}: \"{1}\" must be {2}, not {3}", file,
                                      path, KindOf(*usual),
                                      value.IsArray() || value.IsObject() ? KindOf(value) : value.Dump()));
    }
    // The prefix grows on the way down, so "host" inside "server" is reported as "server.host".
    if (usual->IsObject() && usual->Size() > 0) CheckAgainst(*usual, value, path + ".", file);
  }
}

// Without a dot rfind gives npos, and npos + 1 wraps round to 0, so the whole path is the key.
std::string_view LastKey(std::string_view path) {
  return path.substr(path.rfind('.') + 1);
}

}  // namespace

Settings::Settings(Json values) : _values(std::move(values)) {}

Settings Settings::Load(const std::string& defaultsFile, const std::string& overlayFile) {
  Settings settings(ReadSettingsFile(defaultsFile));
  if (overlayFile.empty()) return settings;
  const Json overlay = ReadSettingsFile(overlayFile);
  CheckAgainst(settings._values, overlay, "", overlayFile);
  settings.Overlay(overlay);
  return settings;
}

const Json& Settings::Get(std::string_view path) const {
  return SectionOf(path)[LastKey(path)];
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) const {
  return SectionOf(path).GetString(LastKey(path), fallback);
}

int Settings::GetInt(std::string_view path, int fallback) const {
  return SectionOf(path).GetInt(LastKey(path), fallback);
}

float Settings::GetFloat(std::string_view path, float fallback) const {
  return SectionOf(path).GetFloat(LastKey(path), fallback);
}

bool Settings::GetBool(std::string_view path, bool fallback) const {
  return SectionOf(path).GetBool(LastKey(path), fallback);
}

void Settings::Set(std::string_view path, Json value) {
  Json* place = &_values;
  // For "server.host" the pointer moves from the root to "server" and then to "host", whose value
  // is replaced.
  for (const std::string& key : Split(path, '.')) place = &place->Edit(key);
  *place = std::move(value);
}

// Get and SectionOf call each other, one key shorter each time: "a.b.c" needs the section "a.b",
// that needs "a", and "a" has no dot, so it is looked up in the root.
const Json& Settings::SectionOf(std::string_view path) const {
  const size_t dot = path.rfind('.');
  return dot == path.npos ? _values : Get(path.substr(0, dot));
}

}  // namespace bw
