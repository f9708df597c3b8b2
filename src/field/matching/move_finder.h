#pragma once

#include <optional>

#include "field/item_coords.h"

namespace bw {

class Board;

// A swap of two neighbouring cells.
struct CellSwap {
  ItemCoords from;
  ItemCoords to;

  bool operator==(const CellSwap&) const = default;
};

// Looks for a move that the player could make.
class MoveFinder {
 public:
  explicit MoveFinder(const Board& board) : _board(board) {}

  // The move that the level wants shown first. It is the answer until it has once been impossible.
  void SetForcedMove(std::optional<CellSwap> move) { _forcedMove = move; }
  bool IsForcedMoveOffered() const { return _forcedMove.has_value(); }

  std::optional<CellSwap> CheckPossibleMoves();
  std::optional<CellSwap> CheckPossibleMovesUnforced() const;

  // Whether the item of `from`, moved into `to`, makes three along the given axis there.
  bool CheckMatching(ItemCoords from, ItemCoords to, ItemCoords axis) const;
  // Whether the supertile of `cell` goes off when it is swapped with the other cell's item.
  bool CheckSuperLong(ItemCoords cell, ItemCoords other) const;

 private:
  std::optional<CellSwap> CheckPossibleMovesForced(ItemCoords to, ItemCoords from) const;

  const Board& _board;
  std::optional<CellSwap> _forcedMove;
};

}  // namespace bw
