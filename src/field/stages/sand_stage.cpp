/*
 * Spreads sand by at most one tile a turn, and not at all when sand was damaged in that turn. The
 * tiles beside sandy cells that can take sand are gathered, then narrowed by the level's spread
 * settings, and one is drawn from what is left.
 */
#include "field/stages/sand_stage.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/generation/field_generator.h"
#include "field/items/tile.h"
#include "field/tile_choice.h"
#include "field/weighted_random.h"
#include "level/effects/field_particles_controller.h"

namespace bw {
namespace {

bool IsSandy(const Board& board, ItemCoords cell) {
  const CoveredItem* item = board.Get<CoveredItem>(cell);
  return item && item->IsOnSpread();
}

}  // namespace

Routine SandStage::CreateSpread() {
  if (_field.IsSpreadDamagedInThisTurn()) co_return;
  Tile* tile = Choose(FindCandidates());
  // Null when no tile can take sand, or when no colour among the candidates has a weight; the turn
  // then passes without a sound.
  if (!tile) co_return;
  SoundManager::PlaySound(SoundType::Sand);
  tile->SetSpreadState(true);
  _field.ParticlesController->Emit("Grains", tile->Coords, 10);
}

std::vector<Tile*> SandStage::FindCandidates() const {
  std::vector<Tile*> candidates;
  for (const ItemCoords cell : COLUMN_BY_COLUMN) {
    if (!IsSandy(_board, cell)) continue;
    for (Tile* tile : FieldTools::GetTypedLittleCross<Tile>(_board, cell)) {
      if (tile->CanBeTargetForSpread(Generator().GetSpreadInfo())) candidates.push_back(tile);
    }
  }
  return candidates;
}

Tile* SandStage::Choose(std::vector<Tile*> candidates) const {
  if (candidates.empty()) return nullptr;
  const SpreadInfo& info = Generator().GetSpreadInfo();
  // A tile beside two sandy cells is in the list twice, so it has two entries in the draw.
  if (!info.active) return PickRandom(candidates);

  if (RulesRandom().Range(0.0f, 1.0f) <= info.spreadDropWeight) KeepNearestToDrops(candidates);
  const auto isSimple = [](const Tile* tile) { return tile->IsSimpleTile(); };
  // Simple tiles go only if another kind remains, so the list can't become empty.
  if (!std::ranges::all_of(candidates, isSimple)) std::erase_if(candidates, isSimple);
  return PickByColor(std::move(candidates), info.weights);
}

// Keeps them all when none has a way to a marked cell that is still clear.
void SandStage::KeepNearestToDrops(std::vector<Tile*>& candidates) const {
  std::vector<ItemCoords> targets = Generator().GetSpreadDrops();
  std::erase_if(targets, [this](ItemCoords cell) { return IsSandy(_board, cell); });
  const CellGrid<int> distances = FieldTools::GetSpreadPath(_board, targets);
  const auto distance = [&](const Tile* tile) {
    constexpr int OUT_OF_REACH = FIELD_SIZE * FIELD_SIZE;
    return distances[tile->Coords] < 0 ? OUT_OF_REACH : distances[tile->Coords];
  };
  // There must be at least one candidate for min. With distances 2, 2, 5 and -1 both tiles at 2
  // stay, since -1 counts as out of reach.
  const int nearest = distance(std::ranges::min(candidates, {}, distance));
  std::erase_if(candidates, [&](const Tile* tile) { return distance(tile) > nearest; });
}

}  // namespace bw
