/*
 * Reads the whole ring first and writes afterwards, so a refusal at any place leaves the board
 * untouched.
 */
#include "field/stages/ring_turn.h"

#include "field/board.h"
#include "field/items/covered_item.h"

namespace bw {

std::vector<Carried> TurnRing(Board& board, std::span<const ItemCoords> ring) {
  std::vector<Carried> carried;
  std::vector<Carried> riders;
  for (std::size_t place = 0; place < ring.size(); ++place) {
    MovingItem* item = board.Get<MovingItem>(ring[place]);
    // A root whose quarters were torn apart could never be cleared.
    if (!item || (item->AsCovered() && item->AsCovered()->IsOnRoot())) return {};
    carried.push_back({item, place});
    for (MovingItem* rider : board.RidersOf(*item)) riders.push_back({rider, place});
  }

  // The modulo closes the ring: of 8 places, place 7 passes its item to place 0.
  const auto after = [ring](std::size_t place) { return ring[(place + 1) % ring.size()]; };
  for (const auto& [item, from] : carried) board.Put(*item, after(from));
  for (const auto& [rider, from] : riders) rider->Coords = after(from);
  // Riders come after the items, so a caller walking the list meets each carrier before its
  // riders.
  carried.insert(carried.end(), riders.begin(), riders.end());
  return carried;
}

}  // namespace bw
