/*
 * Turns a word into a test of one board cell. The word is looked up among the chip traits first
 * and among the ItemType names after that, so a trait wins if both know it. The lookup happens
 * once; the returned closure keeps its result and reads the board afresh at each call.
 */
#include "level/tutorials/tutorial_subject.h"

#include <algorithm>

#include "field/board.h"
#include "field/items/tile.h"

namespace bw {
namespace {

struct ChipTrait {
  std::string_view name;
  bool (Tile::*holds)() const;
};

constexpr ChipTrait CHIP_TRAITS[] = {
    {"Supertile", &Tile::IsSuperTile}, {"Locked", &Tile::IsUpperLocked}, {"Sand", &Tile::IsOnSpread},
    {"Net", &Tile::IsOnNet},           {"Root", &Tile::IsOnRoot},        {"Cocoon", &Tile::IsOnCocoon},
    {"Locust", &Tile::IsOnLocust},     {"Bee", &Tile::IsOnBee},          {"Explosive", &Tile::IsExplosive},
    {"Worm", &Tile::IsWithWorm},       {"Snail", &Tile::IsTileSnail},    {"Rabbit", &Tile::IsTileRabbit},
};

constexpr ItemLayerType LAYERS[] = {ItemLayerType::Main, ItemLayerType::Back, ItemLayerType::Substrate,
                                    ItemLayerType::SubstrateBack};

}  // namespace

TutorialSubject FindTutorialSubject(std::string_view name) {
  if (const auto* trait = std::ranges::find(CHIP_TRAITS, name, &ChipTrait::name);
      trait != std::end(CHIP_TRAITS)) {
    // The captured pointer stays good for as long as the closure lives, since the table has static
    // storage.
    return [trait](const Board& board, ItemCoords cell) {
      const Tile* tile = board.Get<Tile>(cell);
      return tile && (tile->*trait->holds)();
    };
  }
  const std::optional<ItemType> type = ParseEnum<ItemType>(name);
  if (!type) return {};
  return [type](const Board& board, ItemCoords cell) {
    return std::ranges::any_of(LAYERS, [&](ItemLayerType layer) { return board.Holds(cell, *type, layer); });
  };
}

}  // namespace bw
