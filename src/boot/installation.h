#pragma once

#include <string>

#include "platform/settings.h"

namespace bw {

// What every program that runs the game finds before it starts. Both throw with one line for the player.
std::string RequireAssetsFolder();
Settings LoadSettings(const std::string& assetsFolder, const std::string& configFile);

std::string StorePath(const std::string& dataFolder);

}  // namespace bw
