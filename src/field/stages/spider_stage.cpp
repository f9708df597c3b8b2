/*
 * Lets each spider net one item, unless a net was damaged in this turn. From the spider's cell a
 * depth-first walk runs through connected nets and gathers the items that can be netted, and one
 * of them is drawn.
 */
#include "field/stages/spider_stage.h"

#include "field/field_controller.h"
#include "field/items/covered_item.h"
#include "field/items/spider.h"
#include "field/weighted_random.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

Routine SpiderStage::SpiderLogic() {
  constexpr float PAUSE = 0.1f;
  if (_field.IsNetDamagedInThisTurn()) co_return;
  co_await Seconds(PAUSE);
  for (Spider* spider : _board.All<Spider>(COLUMN_BY_COLUMN)) {
    // Gathered anew for each spider, after those before it have netted their prey.
    std::vector<CoveredItem*> candidates;
    CellGrid<bool> walked;
    NetCandidatesAdd(spider->Coords, candidates, walked);
    if (candidates.empty()) continue;
    CoveredItem* prey = PickRandom(candidates);
    prey->SetNetState(true, true);
    spider->PlayWeaverAnim();
    _field.ParticlesController->EmitTrail(spider->Coords, prey->Coords);
  }
}

// Looks at the four neighbours of the cell, and goes on through those whose nets pass the web on.
void SpiderStage::NetCandidatesAdd(ItemCoords center, std::vector<CoveredItem*>& candidates,
                                   CellGrid<bool>& walked) const {
  for (const ItemCoords step : {Direction::UP, Direction::RIGHT, Direction::DOWN, Direction::LEFT}) {
    const ItemCoords cell = center + step;
    CoveredItem* item = _board.Get<CoveredItem>(cell);
    // An item is marked before the walk goes on from it, so nets that form a loop can't trap the
    // walk and nothing is listed twice.
    if (!item || std::exchange(walked[cell], true)) continue;
    if (item->CanBeSourceForNet()) NetCandidatesAdd(cell, candidates, walked);
    if (item->CanBeTargetForNet()) candidates.push_back(item);
  }
}

}  // namespace bw
