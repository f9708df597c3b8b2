/*
 * Tries swaps against the board without making them. A forced move is tested first, in both
 * directions, and dropped once it fails; then the field is scanned cell by cell and the first
 * workable swap is returned. A swap works if it lines up three of a colour or sets off a
 * supertile.
 */
#include "field/matching/move_finder.h"

#include "field/board.h"
#include "field/item_kinds.h"
#include "field/items/tile.h"

namespace bw {
namespace {

constexpr ItemCoords ALONG_ROW = Direction::RIGHT;
constexpr ItemCoords ALONG_COLUMN = Direction::DOWN;

// Which neighbour moves into a cell, and along which axis it is to make three there.
struct Attempt {
  ItemCoords neighbour;
  ItemCoords axis;
};

constexpr Attempt ATTEMPTS[] = {
    {Direction::RIGHT, ALONG_COLUMN}, {Direction::LEFT, ALONG_COLUMN}, {Direction::DOWN, ALONG_ROW},
    {Direction::UP, ALONG_ROW},       {Direction::RIGHT, ALONG_ROW},   {Direction::LEFT, ALONG_ROW},
    {Direction::DOWN, ALONG_COLUMN},  {Direction::UP, ALONG_COLUMN},
};

}  // namespace

std::optional<CellSwap> MoveFinder::CheckPossibleMoves() {
  if (_forcedMove) {
    if (const auto move = CheckPossibleMovesForced(_forcedMove->to, _forcedMove->from)) return move;
    if (const auto move = CheckPossibleMovesForced(_forcedMove->from, _forcedMove->to)) return move;
    _forcedMove.reset();
  }
  return CheckPossibleMovesUnforced();
}

std::optional<CellSwap> MoveFinder::CheckPossibleMovesForced(ItemCoords to, ItemCoords from) const {
  if (CheckMatching(from, to, ALONG_COLUMN) || CheckMatching(from, to, ALONG_ROW)) return CellSwap{from, to};
  // The supertile's cell comes first in the answer, so the pair is turned round here.
  if (CheckSuperLong(to, from)) return CellSwap{to, from};
  return std::nullopt;
}

std::optional<CellSwap> MoveFinder::CheckPossibleMovesUnforced() const {
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    for (const auto& [neighbour, axis] : ATTEMPTS) {
      if (CheckMatching(cell + neighbour, cell, axis)) return CellSwap{cell + neighbour, cell};
    }
    for (const ItemCoords step : {Direction::DOWN, Direction::RIGHT, Direction::UP, Direction::LEFT}) {
      if (CheckSuperLong(cell, cell + step)) return CellSwap{cell, cell + step};
    }
  }
  return std::nullopt;
}

bool MoveFinder::CheckMatching(ItemCoords from, ItemCoords to, ItemCoords axis) const {
  const Tile* tile = _board.Get<Tile>(from);
  if (!tile || !tile->CanFall() || !_board.Main(to) || !_board.CheckCanMove(to)) return false;
  int inLine = 0;
  // The target cell itself is not visited, so matches at -1 and 1 count as neighbours and make
  // three with the moved tile. Matches at -2 and 1 do not, because the gap at -1 resets the count.
  for (const int offset : {-2, -1, 1, 2}) {
    const ItemCoords cell = to + axis * offset;
    // The moving tile leaves its old cell, so that cell must not count. A tile coming from offset
    // 1 needs matches at -2 and -1.
    const bool matches = cell != from && _board.Holds(cell, tile->Type) && _board.CheckCanMakeCombo(cell);
    inLine = matches ? inLine + 1 : 0;
    if (inLine == 2) return true;
  }
  return false;
}

bool MoveFinder::CheckSuperLong(ItemCoords cell, ItemCoords other) const {
  const Tile* tile = _board.Get<Tile>(cell);
  if (!tile || !tile->IsSuperTile() || !tile->CanFall()) return false;
  const Tile* partner = _board.Get<Tile>(other);
  if (!partner || !partner->CanFall()) return false;
  // A line or cross beside a SuperLong gives false here; that pair is found when the SuperLong's
  // cell is passed first.
  return tile->IsSuperLong() ? IsTileType(partner->Type) : partner->IsLineOrCross();
}

}  // namespace bw
