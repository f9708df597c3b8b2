#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace bw {

// The path of a file under tests/fixtures, whatever the working folder.
inline std::string FixturePath(std::string_view name) {
  return Files::Join(Files::FolderOf(Files::FindAssetsFolder()) + "/tests/fixtures", name);
}

inline std::string ReadFixture(std::string_view name) {
  if (auto contents = Files::Read(FixturePath(name))) return *contents;
  throw std::runtime_error("Cannot read " + FixturePath(name));
}

}  // namespace bw
