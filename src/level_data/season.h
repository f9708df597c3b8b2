#pragma once

#include <string>
#include <vector>

#include "level_data/season_level.h"

namespace bw {

// One stretch of the world map and its levels. Once built, a season is only read.
struct Season {
  std::string _id;  // The server's id.
  int number = 0;   // From 1: season index i is number i + 1.
  std::string description;
  std::string flying_object_name;
  std::string level_background;
  std::string season_background;
  std::string collection_image;
  std::vector<SeasonLevel> levels;  // Sorted by number.
};

}  // namespace bw
