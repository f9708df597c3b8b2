#pragma once

#include <string>

namespace bw {

// Finds out whether another game is on the device, as well as each platform allows.
class InstallCheckHelper {
 public:
  // Any failure counts as not installed.
  static bool IsAppInstalled(const std::string& packageName);
};

}  // namespace bw
