/*
 * Fires pooled worms from the cannons at random chips, waits for them to finish flying, then
 * recounts the worm goal from the board. The pool is filled once at the start, and a shot takes
 * worms from its front, so the wait must end before the next shot reuses them.
 */
#include "field/stages/cannon_stage.h"

#include "field/board.h"
#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/movers/cannon.h"
#include "field/items/movers/worm_fly.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"
#include "level/task_controller.h"

namespace bw {
namespace {

bool CanTakeWorm(const Tile& tile) {
  return tile.IsSimpleExplosive() && !tile.IsWithRedBug() && !tile.IsTileSnail();
}

}  // namespace

void CannonStage::Init() {
  const int cannons = _field.GetTileCount(ItemType::Cannon);
  _hasCannons = cannons > 0;
  // The bound is inclusive: three cannons give four worms, and a level without cannons still gets
  // one.
  for (int n = 0; n <= cannons; ++n) {
    auto& worm = Generator().Create<WormFly>("items/worm_fly", {}, ItemType::WormFly);
    worm.SetActive(false);
    _wormsFlyPool.emplace_back(&worm);
  }
}

Routine CannonStage::CannonLogic() {
  if (_hasCannons) {
    const std::vector<Ref<WormFly>> worms = Fire();
    for (const Ref<WormFly>& worm : worms) {
      while (worm && worm->IsFlying()) co_await NextFrame();
    }
  }
  // Counted after the flights, when the chips show what the worms have done to them.
  RecalcWormsTask();
}

std::vector<Ref<WormFly>> CannonStage::Fire() const {
  std::vector<Tile*> candidates = _board.Where<Tile>(COLUMN_BY_COLUMN, CanTakeWorm);
  std::vector<Ref<WormFly>> worms;
  for (Cannon* cannon : _board.All<Cannon>(COLUMN_BY_COLUMN)) {
    if (candidates.empty() || worms.size() >= _wormsFlyPool.size()) break;
    // The number of worms already fired is the index of the next one, which the size check above
    // keeps inside the pool.
    WormFly& worm = *_wormsFlyPool[worms.size()];
    worm.Init(cannon->Coords, Generator().ParentOf(ItemLayerType::Main), ItemType::WormFly, _field);
    Tile& target = *TakeRandom(candidates);
    worm.SetTarget(target);
    cannon->PlayShot(target.Coords);
    worms.emplace_back(&worm);
  }
  return worms;
}

void CannonStage::RecalcWormsTask() const {
  if (!Tasks().GetTaskValues().Contains(TaskType::UpperItem1)) return;
  const auto wormy = _board.Where<Tile>(COLUMN_BY_COLUMN, [](const Tile& tile) { return tile.IsWithWorm(); });
  Tasks().SetTaskCount(TaskType::UpperItem1, static_cast<int>(wormy.size()));
}

}  // namespace bw
