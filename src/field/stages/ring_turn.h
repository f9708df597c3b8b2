#pragma once

#include <span>
#include <vector>

#include "field/item_coords.h"

namespace bw {

class Board;
class MovingItem;

// An item or a rider that a ring has passed on. Its Coords are its new cell already.
struct Carried {
  MovingItem* item;
  // The place in the ring that it has left.
  std::size_t from;
};

// Passes each cell's item, with its riders, to the next cell of the ring, on the board only. Nothing turns
// when the ring leaves the field or holds something that is fixed to the ground.
std::vector<Carried> TurnRing(Board& board, std::span<const ItemCoords> ring);

}  // namespace bw
