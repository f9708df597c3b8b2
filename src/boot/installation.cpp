#include "boot/installation.h"

#include <stdexcept>

#include "platform/files.h"

namespace bw {

std::string RequireAssetsFolder() {
  std::string folder = Files::FindAssetsFolder();
  if (folder.empty()) throw std::runtime_error("Cannot find the game's assets near the program");
  return folder;
}

Settings LoadSettings(const std::string& assetsFolder, const std::string& configFile) {
  return Settings::Load(Files::Join(assetsFolder, "config/settings.json"), configFile);
}

std::string StorePath(const std::string& dataFolder) {
  return Files::Join(dataFolder, "store.db");
}

}  // namespace bw
