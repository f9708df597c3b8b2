#pragma once

#include <string>
#include <string_view>

#include "level_data/season.h"

namespace bw {

// The JSON form in which a downloaded season is kept: every field of the finished model under its own name,
// enumerations as numbers, and each table as the two lists "_k" and "_v".
class StoredSeason {
 public:
  static std::string Write(const Season& season);
  // A missing key leaves its field at the default. Throws JsonError or LevelDataError for any other fault.
  static Season Read(std::string_view text);
};

}  // namespace bw
