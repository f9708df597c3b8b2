#include "field/items/spawners/snail_lair.h"

#include "engine/animation/animator.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/task_controller.h"

namespace bw {

bool SnailLair::CheckSpawn(int snailsOnField) {
  const int maxSnails = MyFieldController->TaskController->GetMaxSnailsOnField();
  return CountDown(MyFieldController->TilesDestroyedInTurn) && (maxSnails == 0 || snailsOnField < maxSnails);
}

void SnailLair::SpawnSnailAtLair() {
  Tile* tile = TileOnTop();
  if (!tile || tile->IsTileSnail() || !CanBecomeCreature(*tile)) return;
  Consume(*tile);
  tile->SetSnailState(true);
  tile->SnailMoveAnimation();
  _animator->Play("Flap");
}

}  // namespace bw
