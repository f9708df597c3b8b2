/*
 * Flies a shot to a chip and makes a worm of it there. SetTarget wakes the item, OnUpdate carries
 * it on, and Finish marks the chip, raises the goal and puts the item to sleep. The target doubles
 * as the sign that the shot is in flight.
 */
#include "field/items/movers/worm_fly.h"

#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr float SPEED = 750;
constexpr float REACH = 10;

}  // namespace

void WormFly::SetTarget(Tile& target) {
  SetActive(true);
  _target = &target;
  // The heading is set once, from cell to cell, so Coords must already name the cell that the shot
  // leaves from.
  GetNode().rotation = FieldTools::HeadingOf(target.Coords - Coords);
}

void WormFly::OnUpdate() {
  if (!_target) return SetActive(false);
  Vec2& position = GetNode().position;
  // Read anew at each update, so that the shot follows a chip that moves.
  const Vec2 goal = _target->GetNode().position;
  if (Distance(position, goal) <= REACH) return Finish();
  position = MoveTowards(position, goal, SPEED * Time::Delta());
}

void WormFly::Finish() {
  // The target is emptied first, so that IsFlying is already false for whatever the calls below
  // set off.
  const Ref<Tile> tile = std::exchange(_target, nullptr);
  tile->SetUpperLayerState(1);
  MyFieldController->ParticlesController->EmmitBuubles(tile->Coords);
  IncreaseWormsTask();
  SetActive(false);
}

void WormFly::IncreaseWormsTask() const {
  TaskController& tasks = *MyFieldController->TaskController;
  tasks.SetTaskCount(TaskType::UpperItem1, tasks.GetTaskCount(TaskType::UpperItem1) + 1);
}

}  // namespace bw
