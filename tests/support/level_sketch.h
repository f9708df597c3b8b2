#pragma once

#include <string_view>

#include "level_data/season_level.h"

namespace bw {

// A level from a small text grid: a line for each row, with spaces between the cells. A cell is one or more
// of these words joined by "+", and N is a grade:
//
//   r g b y p o w   chips by colour; a cell with no main item gets the filler
//   .               the filler, a chequer of purple and white: it has no match, but offers moves
//   ?  #            a cell left open to the generator; a hole
//   row column cross flower   supertiles
//   crateN lockN rootN wormN bombN sand net cocoon snail rabbit   on a chip
//   rock boulder acorn jar manure glove hose bailer bushN cannonN crow mole spider breaker nest cabbageN
//   locustN beeN butterflyN slabN bedN beet carrot3x2 carrot2x3 sanddrop moledrop
//
// Entries with settings (lairs, hives, sheep, creeks, twisters) are added with SeasonLevel::SetItemValue;
// write
// "?" for those of the main layer. The level has 20 moves, a goal that nothing counts for, and refills in
// purple, orange and white.
SeasonLevel SketchLevel(std::string_view grid);

}  // namespace bw
