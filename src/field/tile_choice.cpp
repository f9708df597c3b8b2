/*
 * Narrows tiles to the preferred supertiles, and draws a tile by the weight of its colour.
 */
#include "field/tile_choice.h"

#include <algorithm>

#include "field/items/tile.h"
#include "field/weighted_random.h"

namespace bw {
namespace {

constexpr std::pair<SuperTileType, FigureType> SUPER_KINDS[] = {
    {SuperTileType::Horizontal, FigureType::LongHorizontal},
    {SuperTileType::Vertical, FigureType::LongVertical},
    {SuperTileType::Cross, FigureType::Cross},
    {SuperTileType::Super, FigureType::SuperLong}};

}  // namespace

// The result is grouped in the order of SUPER_KINDS, not in that of the tiles. With supertiles
// switched off nothing is matched, so the whole list comes back.
std::vector<Tile*> PreferredTiles(const std::vector<Tile*>& tiles, const CreaturePreferences& preferences) {
  std::vector<Tile*> preferred;
  for (const auto& [flag, figure] : SUPER_KINDS) {
    if (!preferences.isSuperTileAvailable || !preferences.superTiles.Get(flag)) continue;
    for (Tile* tile : tiles) {
      if (tile->GetSuperType() == figure) preferred.push_back(tile);
    }
  }
  return preferred.empty() ? tiles : preferred;
}

// The colour is drawn first, so the number of tiles doesn't count: with weights 3 and 1, one tile
// of the first colour and five of the second, the first colour still wins about three draws in
// four.
Tile* PickByColor(std::vector<Tile*> tiles, const ColorWeight& weights) {
  WeightedRandom<ItemType> kinds;
  for (const auto& [color, name] : MembersOf<ColorType>()) {
    const ItemType kind = Tile::ColorToTileType(color);
    if (std::ranges::find(tiles, kind, &Tile::Type) != tiles.end()) kinds.Add(kind, weights.Get(color));
  }
  // With no colour to choose from, nothing is drawn.
  if (std::ranges::empty(kinds.Available())) return nullptr;
  const std::optional<ItemType> kind = kinds.TryGetRandom();
  if (!kind) return nullptr;
  std::erase_if(tiles, [&](const Tile* tile) { return tile->Type != *kind; });
  return PickRandom(tiles);
}

}  // namespace bw
