#include "field/stages/explosive_stage.h"

#include "app/sound/sound_manager.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

Routine ExplosiveStage::InformExplosive() {
  const std::vector<ItemCoords> spent = CountDown();
  if (spent.empty()) co_return;
  Tasks().ShowBribeExplosionWindow();
  while (Tasks().openedBribeWindow) co_await NextFrame();
  if (Tasks().bribeResult) {
    AddTimeToExplosions();
  } else if (!Tasks().GetIsLooseState()) {
    // A level that is lost already opens no offer, and must not blow up and be lost a second time.
    Explode(spent.back());
  }
}

std::vector<ItemCoords> ExplosiveStage::CountDown() const {
  std::vector<ItemCoords> spent;
  for (Tile* tile : _board.Where<Tile>(COLUMN_BY_COLUMN, std::mem_fn(&Tile::IsExplosive))) {
    if (!tile->DecreaseExplosive()) continue;
    // Running out costs a further move, so five bought moves show as four.
    tile->DecreaseExplosive();
    spent.push_back(tile->Coords);
  }
  return spent;
}

void ExplosiveStage::AddTimeToExplosions() const {
  for (Tile* tile : _board.All<Tile>(COLUMN_BY_COLUMN)) {
    if (tile->IsExplosive() || tile->IsDelayedExplosive) tile->IncreaseExplosive();
  }
}

void ExplosiveStage::Explode(ItemCoords cell) const {
  // The level is lost: no later stage, and no second offer among them, may run while the blast plays.
  _field.blockGameTillLoose = true;
  SoundManager::PlaySound(SoundType::ExplosionBomb);
  _field.ParticlesController->ShowEchinusEffect(cell, [tasks = _field.TaskController] {
    if (tasks) tasks->ReportTileExplosion();
  });
}

}  // namespace bw
