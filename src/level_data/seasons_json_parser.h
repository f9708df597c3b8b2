#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_data/season.h"

namespace bw {

class Json;

// Reads seasons as they are authored and as the server sends them. Unknown keys and words are skipped; any
// other fault throws a LevelDataError that names the season and the level, and nothing is returned.
class SeasonsJsonParser {
 public:
  // Each of these three returns its seasons sorted by number.
  static std::vector<Season> Parse(std::span<const Json> seasons);
  // The text is one object whose "seasons" lists the season objects.
  static std::vector<Season> Parse(std::string_view jsonString);
  // Each text is one season object.
  static std::vector<Season> Parse(std::span<const std::string> seasons);

  static Season ParseSeason(const Json& season);
  static Season ParseSeasonText(std::string_view text);
  static SeasonLevel ParseLevel(const Json& level);
  static SeasonLevel ParseLevelText(std::string_view text);
};

}  // namespace bw
