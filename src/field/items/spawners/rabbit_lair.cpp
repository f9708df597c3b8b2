/*
 * Decides when a rabbit is due, and swaps the chip on the lair for one behind an animation.
 * SpawnRabbitAtLair uses the chip unchecked, so it may run only while a chip lies there.
 */
#include "field/items/spawners/rabbit_lair.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

int RabbitLair::MaxTaskRabbits(const OrderedMap<TaskType, int>& tasks) {
  // A goal for all rabbits overrides the coloured ones. Without it, goals of 5 red and 3 white
  // give 8.
  if (const int* all = tasks.Find(TaskType::RabbitAll)) return *all;
  int sum = 0;
  for (const auto& [goal, target] : tasks) {
    if (goal >= TaskType::RabbitRed && goal <= TaskType::RabbitWhite) sum += target;
  }
  return sum;
}

std::string RabbitLair::PictureOf(const Tile& rabbit) {
  const std::string_view color = Tile::ColorName(rabbit.Type);
  return "rabbit_" + std::string(color.empty() ? "white" : color);
}

void RabbitLair::Bind(Binder& bind) {
  Lair::Bind(bind);
  bind.Child(_rabbit, "Rabbit");
}

bool RabbitLair::CheckCanSpawn() {
  const Tile* tile = TileOnTop();
  if (!tile) return false;
  const int step = MyFieldController->TaskController->UsedSteps;
  // A second call within the same step counts 0 moves, so asking twice does not speed up the
  // countdown.
  const int moves = std::exchange(_currentStep, step) == step ? 0 : 1;
  // CountDown stands first so that it runs even when the chip cannot change; the rabbit then stays
  // due.
  return CountDown(_movesMode ? moves : MyFieldController->TilesDestroyedInTurn) && !tile->IsTileRabbit() &&
         CanBecomeCreature(*tile);
}

Routine RabbitLair::SpawnRabbitAtLair() {
  const Ref<Tile> tile = TileOnTop();
  Consume(*tile);
  tile->SetRabbitState(true);

  tile->SetActive(false);
  // The picture is chosen after Consume, which may have given the chip a new colour.
  _rabbit->SetPicture(PictureOf(*tile));
  MyFieldController->ParticlesController->Emit("Clods", Coords, 10);
  _animator->Play("Spawn");
  while (_animator->IsBusy()) co_await NextFrame();
  tile->SetActive(true);
}

}  // namespace bw
