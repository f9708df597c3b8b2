#include "field/items/movers/twister.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "field/effects/field_particles_controller.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"

namespace bw {
namespace {

constexpr float SUPER_LONG_CHANCE = 0.2f;

void AppendOfKind(std::vector<Tile*>& list, const std::vector<Tile*>& tiles, FigureType kind) {
  std::ranges::copy_if(tiles, std::back_inserter(list),
                       [kind](Tile* tile) { return tile->GetSuperType() == kind; });
}

}  // namespace

bool Twister::CanJump(const Tile& tile) {
  const Board& board = tile.MyFieldController->GetBoard();
  return ChipEater::CanJump(tile) && !board.Substrate(tile.Coords) && !board.SubstrateBack(tile.Coords);
}

Tile* Twister::GetRandomTile(const std::vector<Tile*>& availableItems) const {
  if (!_data.active) return PickRandom(availableItems);
  if (!_data.isSuperTileAvailable) return GetWeightedRandomTile(availableItems);

  std::vector<Tile*> flowers;
  if (_data.isSuperlongPriority) AppendOfKind(flowers, availableItems, FigureType::SuperLong);
  if (!flowers.empty() && RulesRandom().Range(0.0f, 1.0f) <= SUPER_LONG_CHANCE) return PickRandom(flowers);

  std::vector<Tile*> preferred;
  if (_data.isHorizontalPriority) AppendOfKind(preferred, availableItems, FigureType::LongHorizontal);
  if (_data.isVerticalPriority) AppendOfKind(preferred, availableItems, FigureType::LongVertical);
  if (_data.isCrossPriority) AppendOfKind(preferred, availableItems, FigureType::Cross);
  if (!preferred.empty()) return GetWeightedRandomTile(preferred);
  return flowers.empty() ? GetWeightedRandomTile(availableItems) : PickRandom(flowers);
}

Tile* Twister::GetWeightedRandomTile(const std::vector<Tile*>& availableItems) const {
  const ColorWeight weights = _data.ColorWeights();
  WeightedRandom<ItemType> colors;
  for (const auto& [color, name] : MembersOf<ColorType>()) {
    const ItemType kind = Tile::ColorToTileType(color);
    if (std::ranges::count(availableItems, kind, &Tile::Type) > 0) colors.Add(kind, weights.Get(color));
  }
  const std::optional<ItemType> kind = colors.TryGetRandom();
  if (!kind) return nullptr;
  std::vector<Tile*> tiles = availableItems;
  std::erase_if(tiles, [kind](Tile* tile) { return tile->Type != *kind; });
  return PickRandom(tiles);
}

void Twister::OnLanded() {
  if (!EatChip()) return;
  MyFieldController->GetBoard().Put(*this, Coords);
  MyFieldController->ParticlesController->Emit("Leaves", Coords, 6);
  SoundManager::PlaySound(SoundType::SwapBack);
}

}  // namespace bw
