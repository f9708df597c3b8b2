#include "boot/installation.h"

#include <stdexcept>
#include <string_view>

#include "base/text.h"

#include "platform/files.h"

namespace bw {

std::string RequireAssetsFolder() {
  std::string folder = Files::FindAssetsFolder();
  if (folder.empty()) throw std::runtime_error("Cannot find the game's assets near the program");
  return folder;
}

namespace {

struct Range {
  std::string_view path;
  int least;
  int most;
};

// A scrambler key must keep every UTF-16 unit of its own kind, and each key reads only what it scrambled: a
// key out of range would silently be another, and fresh records would be saved over the unreadable ones.
constexpr Range RANGES[] = {
    {"server.port", 1, 65535},
    {"scrambler.store", 1, 1023},
    {"scrambler.events", 1, 1023},
    {"scrambler.seasons", 1, 1023},
};

}  // namespace

Settings LoadSettings(const std::string& assetsFolder, const std::string& configFile) {
  Settings settings = Settings::Load(Files::Join(assetsFolder, "config/settings.json"), configFile);
  for (const auto& [path, least, most] : RANGES) {
    const Json& value = settings.Get(path);
    const bool inRange = value.IsInteger() && value.AsLong() >= least && value.AsLong() <= most;
    if (!inRange) {
      throw std::runtime_error(
          Format("Cannot use the setting \"{0}\": it must be a whole number from {1} to {2}, not {3}", path,
                 least, most, value.Dump()));
    }
  }
  return settings;
}

std::string StorePath(const std::string& dataFolder) {
  return Files::Join(dataFolder, "store.db");
}

}  // namespace bw
