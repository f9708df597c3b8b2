#include "field/stages/rabbit_stage.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/items/spawners/rabbit_lair.h"
#include "field/items/tile.h"
#include "field/weighted_random.h"
#include "level/task_controller.h"

namespace bw {
namespace {

// A rabbit crouches for this long before it jumps.
constexpr float JUMP_DELAY = 0.2f;

}  // namespace

void RabbitStage::Init() {
  std::ranges::copy(_board.All<RabbitLair>(ROW_BY_ROW, ItemLayerType::Back), std::back_inserter(_lairs));
}

bool RabbitStage::IsClimber(const Tile& tile) const {
  return tile.IsTileRabbit();
}

bool RabbitStage::KeepsFromTop(BaseItem& item) const {
  return item.Type != ItemType::Hole;
}

Routine RabbitStage::DestroyRabbitsOnTop() {
  const std::vector<Tile*> rabbits = FindClimbersOnTop();
  if (rabbits.empty()) co_return;
  for (Tile* rabbit : rabbits) {
    rabbit->rabbitTaskCounting = false;
    ShowEscape(*rabbit);
  }
  co_await DestroyItems({rabbits.begin(), rabbits.end()});
}

// A double bounds away in the tile's place, since the tile is back in the pool long before that is over.
void RabbitStage::ShowEscape(const Tile& rabbit) const {
  Node& runaway = Instantiate("items/runaway_rabbit", *rabbit.GetNode().Parent());
  runaway.position = rabbit.GetNode().position;
  runaway.FindComponent<Image>()->SetPicture(RabbitLair::PictureOf(rabbit));
  runaway.RequireComponent<Animator>().Play("Run", [node = Ref(&runaway)] { node->Destroy(); });
  rabbit.SetActive(false);
}

Routine RabbitStage::MoveRabbits() {
  for (Tile* rabbit : Climb(JUMP_DELAY)) rabbit->RabbitJumpAnimation();
  co_await RunMoves();
}

int RabbitStage::RoomForRabbits() const {
  const int wanted = RabbitLair::MaxTaskRabbits(Tasks().GetCurrentTask());
  const int maxRabbits = Tasks().GetMaxRabbitsOnField();
  // Without a cap of its own, a level holds at most a rabbit to a cell.
  const int cap = maxRabbits == 0 ? FIELD_SIZE * FIELD_SIZE : maxRabbits;
  return std::min(cap, wanted) - CountClimbers();
}

Routine RabbitStage::RabbitLairLogic() {
  const int room = _lairs.empty() ? 0 : RoomForRabbits();
  if (room <= 0) co_return;
  std::vector<Ref<RabbitLair>> ready;
  std::ranges::copy_if(_lairs, std::back_inserter(ready), &RabbitLair::CheckCanSpawn);
  // With more lairs ready than there is room, the ones that release are drawn one by one, in the order drawn.
  if (std::ssize(ready) > room) {
    std::vector<Ref<RabbitLair>> drawn;
    while (std::ssize(drawn) < room) drawn.push_back(TakeRandom(ready));
    ready = std::move(drawn);
  }

  std::vector<RoutineHandle> releases;
  for (const Ref<RabbitLair>& lair : ready) releases.push_back(lair->StartRoutine(lair->SpawnRabbitAtLair()));
  for (const RoutineHandle& release : releases) co_await release;
}

}  // namespace bw
