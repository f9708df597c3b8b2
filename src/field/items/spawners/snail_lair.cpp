/*
 * Counts destroyed chips towards the next snail, and turns the chip on the lair into it while a
 * leaf swings aside.
 */
#include "field/items/spawners/snail_lair.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/task_controller.h"

namespace bw {

void SnailLair::Bind(Binder& bind) {
  Lair::Bind(bind);
  bind.Child(_leafGraphics, "Leaf");
}

bool SnailLair::CheckSpawn(int snailsOnField) {
  const int maxSnails = MyFieldController->TaskController->GetMaxSnailsOnField();
  // The count goes on even when the field is full, and a maximum of 0 means no limit.
  return CountDown(MyFieldController->TilesDestroyedInTurn) && (maxSnails == 0 || snailsOnField < maxSnails);
}

void SnailLair::SpawnSnailAtLair() {
  Tile* tile = TileOnTop();
  // Leaving here keeps the countdown at zero, so the snail stays due.
  if (!tile || tile->IsTileSnail() || !CanBecomeCreature(*tile)) return;
  Consume(*tile);
  tile->SetSnailState(true);
  StartRoutine(LeafAnimation());
}

Routine SnailLair::LeafAnimation() {
  constexpr int STEPS = 15;
  constexpr Vec2 STEP_MOVE{2, 2};
  constexpr float STEP_TURN = 6;
  // The first 15 frames add 30 to both coordinates and take 90 off the rotation; the next 15 undo
  // exactly that.
  for (int step = 0; step < 2 * STEPS; ++step) {
    const float way = step < STEPS ? 1.0f : -1.0f;
    _leafGraphics->position += STEP_MOVE * way;
    _leafGraphics->rotation -= STEP_TURN * way;
    co_await EndOfFrame();
  }
  co_await NextFrame();
}

}  // namespace bw
