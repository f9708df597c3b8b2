#pragma once

#include <string>

namespace bw {

// The kind of device whose ways the game follows: which store it links to, which sign-ins it offers.
enum class PlatformKind { Android, Apple, Other };

// From the setting "application.platform".
PlatformKind GetPlatformKind();
// The game's page in that platform's store; empty when it has none.
std::string GetStorePage();

}  // namespace bw
