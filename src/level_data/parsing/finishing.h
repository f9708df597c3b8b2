#pragma once

namespace bw {
struct SeasonLevel;
}

// What a level file leaves to be worked out from its cells.
namespace bw::SeasonReading {

// Jars, stones, butterflies, crops and worms that a level starts with count on top of its written goals.
void AddGoalsFromCells(SeasonLevel& level);
// Gives a corner piece to each creek cell that is fed from the side rather than from behind.
void BendCreeks(SeasonLevel& level);

}  // namespace bw::SeasonReading
