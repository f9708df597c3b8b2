/*
 * Collects the crows when the level starts and lets those that still exist recover on their turn,
 * without waiting for anything.
 */
#include "field/stages/crow_stage.h"

#include "field/board.h"
#include "field/items/movers/crow.h"

namespace bw {

void CrowStage::Init() {
  for (Crow* crow : _board.All<Crow>(COLUMN_BY_COLUMN)) _crows.emplace_back(crow);
}

Routine CrowStage::CrowLogic() {
  for (const Ref<Crow>& crow : _crows) {
    if (crow) crow->RecoverCrow();
  }
  co_return;
}

}  // namespace bw
