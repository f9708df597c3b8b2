#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace bw {

// Hosts, ids, keys, links and switches, looked up by a dotted path such as "server.host".
class Settings {
 public:
  Settings() = default;
  explicit Settings(Json values);

  // Reads the defaults, then lays the second file over them when one is named. A key of the second file that
  // the defaults lack is logged as a warning. Throws std::runtime_error with one line for the player when a
  // file cannot be read or is not a JSON object, or when the second gives a setting another kind of value
  // than the defaults do.
  static Settings Load(const std::string& defaultsFile, const std::string& overlayFile = {});

  // Null when the setting is absent.
  const Json& Get(std::string_view path) const;
  // An absent or unusable setting gives the fallback.
  std::string GetString(std::string_view path, std::string_view fallback = {}) const;
  int GetInt(std::string_view path, int fallback = 0) const;
  float GetFloat(std::string_view path, float fallback = 0) const;
  bool GetBool(std::string_view path, bool fallback = false) const;

  void Set(std::string_view path, Json value);
  void Overlay(const Json& values) { _values.Merge(values); }

 private:
  const Json& SectionOf(std::string_view path) const;

  Json _values;
};

}  // namespace bw
