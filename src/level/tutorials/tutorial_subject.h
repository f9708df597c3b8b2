#pragma once

#include <functional>
#include <string_view>

#include "field/item_coords.h"

namespace bw {

class Board;

// Tells the cells that hold what a tutorial talks about. Creatures move, so it is asked anew for every step.
using TutorialSubject = std::function<bool(const Board&, ItemCoords)>;

// By the name of an ItemType, on any layer, or of something that a chip is or carries: Supertile, Locked,
// Sand, Net, Root, Cocoon, Locust, Bee, Explosive, Worm, Snail or Rabbit. Empty for any other word.
TutorialSubject FindTutorialSubject(std::string_view name);

}  // namespace bw
