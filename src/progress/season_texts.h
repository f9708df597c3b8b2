#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "progress/player_data.h"

namespace bw {

class JsonWriter;

// The text of each season as last saved, with the season that it was made from. The progress record is
// saved whole, in the middle of play; with every level passed its seasons are nearly all of its quarter of
// a megabyte, and a won level changes one of them. So a save writes again only the seasons that differ
// from what their texts were made from, and copies the texts of the others.
class SeasonTexts {
 public:
  // Writes the season that stands at `place` in the record's list of seasons, into a compact writer.
  void Write(JsonWriter& writer, std::size_t place, const PlayerData::Season& season);

 private:
  struct Written {
    PlayerData::Season season;
    std::string text;
  };

  std::vector<Written> _written;
};

}  // namespace bw
