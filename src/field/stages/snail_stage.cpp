/*
 * Lets snails out of their lairs, moves them up and, when one is found at the top, offers the
 * bribe that decides the level.
 */
#include "field/stages/snail_stage.h"

#include <algorithm>

#include "field/field_controller.h"
#include "field/item_kinds.h"
#include "field/items/spawners/snail_lair.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

void SnailStage::Init() {
  // The lairs are kept row by row, which is also the order in which they release.
  std::ranges::copy(_board.All<SnailLair>(ROW_BY_ROW, ItemLayerType::Back), std::back_inserter(_lairs));
}

bool SnailStage::IsClimber(const Tile& tile) const {
  return tile.IsTileSnail();
}

bool SnailStage::KeepsFromTop(BaseItem& item) const {
  return NoWayForSnail(item);
}

// Plays before MoveSnails in the sequence, so a snail that reaches the top in this move's climb is
// met only after the next move.
Routine SnailStage::InformBribeSnail() {
  const std::vector<Tile*> snails = FindClimbersOnTop();
  if (snails.empty()) co_return;
  Tasks().ShowBribeSnailsWindow();
  while (Tasks().openedBribeWindow) co_await NextFrame();
  if (Tasks().bribeResult) {
    co_await DestroyItems({snails.begin(), snails.end()});
  } else {
    Tasks().LooseBySnail();
    // Makes the stage sequence stop here, before it starts the fall.
    _field.blockGameTillLoose = true;
  }
}

Routine SnailStage::MoveSnails() {
  for (Tile* snail : Climb(0)) snail->SnailMoveAnimation();
  co_await RunMoves();
}

// The snails are counted once, so lairs that are ready together may pass the level's limit.
Routine SnailStage::SnailLairLogic() {
  if (_lairs.empty()) co_return;
  const int snailsOnField = CountClimbers();
  for (const Ref<SnailLair>& lair : _lairs) {
    if (lair->CheckSpawn(snailsOnField)) lair->SpawnSnailAtLair();
  }
}

}  // namespace bw
