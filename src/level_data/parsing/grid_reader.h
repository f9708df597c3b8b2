#pragma once

#include <vector>

#include "level_data/season_level.h"

namespace bw {
class Json;
}

namespace bw::SeasonReading {

// Turns a level's "items", which lists rows, into columns. The grid must be exactly `cols` by `rows`.
std::vector<LevelItemsCol> ReadGrid(const Json& items, int cols, int rows);

}  // namespace bw::SeasonReading
