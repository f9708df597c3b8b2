#pragma once

#include <vector>

#include "level_data/generator_info.h"

namespace bw {

class Tile;

// How a level's settings steer the creatures that settle on tiles.

// The supertiles of the kinds that are named, or all the tiles when there are none.
std::vector<Tile*> PreferredTiles(const std::vector<Tile*>& tiles, const CreaturePreferences& preferences);
// Draws one of the tiles' colours by weight, then a tile of that colour. Null when none of them has a weight.
Tile* PickByColor(std::vector<Tile*> tiles, const ColorWeight& weights);

}  // namespace bw
