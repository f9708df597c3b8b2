/*
 * Runs the moles in two turns: visible ones play their digging animation, and hidden ones are
 * placed on newly chosen tiles, which they replace. The moles are gathered once at the start and
 * used again throughout the level.
 */
#include "field/stages/mole_stage.h"

#include "base/lists.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/item_kinds.h"
#include "field/items/mole.h"
#include "field/items/tile.h"
#include "field/tile_choice.h"
#include "field/tile_pool_controller.h"
#include "field/weighted_random.h"
#include "level/task_controller.h"

namespace bw {

void MoleStage::Init() {
  _molesPool = _board.All<Mole>(COLUMN_BY_COLUMN);
}

Routine MoleStage::MoleLogic() {
  std::vector<RoutineHandle> digs;
  for (Mole* mole : _molesPool) {
    if (mole->IsVisible()) digs.push_back(_field.StartRoutine(mole->StartDestroyAnim()));
  }
  // The digs have all been started by now, so waiting for them in turn takes as long as the
  // longest.
  for (const RoutineHandle& dig : digs) co_await dig;
}

Routine MoleStage::RefreshMoles() {
  // Once the mole goal stands at zero, no further moles appear.
  if (_molesPool.empty() || Tasks().GetTaskCount(TaskType::Mole) == 0) co_return;
  std::vector<Tile*> candidates = _board.Where<Tile>(COLUMN_BY_COLUMN, [this](const Tile& tile) {
    return Mole::CanDestroy(tile, Generator().GetMoleInfo()) && !_board.HasLairOrCreek(tile.Coords) &&
           !_board.HasBedOrCrop(tile.Coords);
  });
  for (Mole* mole : _molesPool) {
    Tile* tile = mole->IsVisible() || candidates.empty() ? nullptr : Choose(candidates);
    if (!tile) continue;
    std::erase(candidates, tile);
    // The mole takes the tile's coordinates before the tile goes back to its pool.
    mole->InitMole(tile->Coords);
    _field.PoolController->ReleaseItem(*tile);
  }
}

Tile* MoleStage::Choose(const std::vector<Tile*>& candidates) const {
  const MoleInfo& info = Generator().GetMoleInfo();
  if (!info.active) return PickRandom(candidates);

  std::vector<Tile*> onDrops;
  // With a weight of 0.25, about one choice in four looks at the drop cells first.
  if (RulesRandom().Range(0.0f, 1.0f) < info.moleDropWeight) {
    std::ranges::copy_if(candidates, std::back_inserter(onDrops), [this](const Tile* tile) {
      return ListContains(Generator().GetMoleDrops(), tile->Coords);
    });
  }
  // When the draw fails or no candidate lies on a drop cell, the choice falls back to the whole
  // list.
  return PickByColor(PreferredTiles(onDrops.empty() ? candidates : onDrops, info), info.weights);
}

}  // namespace bw
