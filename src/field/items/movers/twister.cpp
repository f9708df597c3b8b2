/*
 * Picks a chip for the twister by the level's tastes, and puts the twister into the chip's cell
 * once it has landed. GetRandomTile goes from the plainest case to the most particular: no tastes,
 * colours only, then supertiles with colours as the tie-breaker or fallback.
 */
#include "field/items/movers/twister.h"

#include <algorithm>

#include "field/field_controller.h"
#include "field/items/tile.h"
#include "field/tile_choice.h"
#include "field/weighted_random.h"
#include "level/effects/field_particles_controller.h"

namespace bw {
namespace {

constexpr float SUPER_LONG_CHANCE = 0.2f;

// Adds to what the list already holds, so that calls for several kinds gather their tiles in one
// list.
void AppendOfKind(std::vector<Tile*>& list, const std::vector<Tile*>& tiles, FigureType kind) {
  std::ranges::copy_if(tiles, std::back_inserter(list),
                       [kind](Tile* tile) { return tile->GetSuperType() == kind; });
}

}  // namespace

bool Twister::CanJump(const Tile& tile) {
  return ChipEater::CanJump(tile) && !tile.MyFieldController->GetBoard().HasBedOrCrop(tile.Coords);
}

Tile* Twister::GetRandomTile(const std::vector<Tile*>& availableItems) const {
  if (!_data.active) return PickRandom(availableItems);
  if (!_data.isSuperTileAvailable) return GetWeightedRandomTile(availableItems);

  std::vector<Tile*> flowers;
  if (_data.isSuperlongPriority) AppendOfKind(flowers, availableItems, FigureType::SuperLong);
  // When there are flowers, about one pick in five takes one at once. The others try the preferred
  // kinds first, and return to the flowers below only if there are none of those.
  if (!flowers.empty() && RulesRandom().Range(0.0f, 1.0f) <= SUPER_LONG_CHANCE) return PickRandom(flowers);

  std::vector<Tile*> preferred;
  if (_data.isHorizontalPriority) AppendOfKind(preferred, availableItems, FigureType::LongHorizontal);
  if (_data.isVerticalPriority) AppendOfKind(preferred, availableItems, FigureType::LongVertical);
  if (_data.isCrossPriority) AppendOfKind(preferred, availableItems, FigureType::Cross);
  // A null from the colour weights is passed on as it is; the less preferred tiles are not tried
  // instead.
  if (!preferred.empty()) return GetWeightedRandomTile(preferred);
  return flowers.empty() ? GetWeightedRandomTile(availableItems) : PickRandom(flowers);
}

Tile* Twister::GetWeightedRandomTile(const std::vector<Tile*>& availableItems) const {
  return PickByColor(availableItems, _data.ColorWeights());
}

void Twister::OnLanded() {
  if (!EatChip()) return;
  // The twister can take the cell only now that EatChip has emptied it.
  MyFieldController->GetBoard().Put(*this, Coords);
  MyFieldController->ParticlesController->Emit("Leaves", Coords, 6);
}

}  // namespace bw
