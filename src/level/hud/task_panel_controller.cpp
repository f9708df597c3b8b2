/*
 * Gives goals to the row's nodes in the map's order and remembers which node serves which type, so
 * that later counts, landings and flight targets reach it by type. Init has to run first, directly
 * or through InitFromLevel, since the other methods look their node up in _slots.
 */
#include "level/hud/task_panel_controller.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/grid.h"
#include "level/hud/task_panel_node.h"
#include "level_data/level_loader.h"
#include "level_data/season_level.h"

namespace bw {

void TaskPanelController::Bind(Binder& bind) {
  bind.Children(_nodes, "Goal");
  bind.Own(_grid);
}

void TaskPanelController::Init(const OrderedMap<TaskType, int>& tasks) {
  _slots.clear();
  // All are hidden first, because node->Init shows only those in use and a longer earlier list
  // would leave some behind.
  for (const auto& node : _nodes) node->SetActive(false);
  for (const auto& [type, count] : tasks) {
    if (_slots.size() == _nodes.size()) break;
    const auto& node = _nodes[_slots.size()];
    node->Init(type, count);
    _slots.Set(type, node);
  }
  _grid->Arrange();
}

void TaskPanelController::InitFromLevel(int season, int level, bool reached) {
  OrderedMap<TaskType, int> shown;
  if (const auto data = AppController::GetInstance().GetLevelLoader().FindLevel(season, level)) {
    for (const auto& [type, count] : data->tasks) {
      // A count of 0 makes the node show its tick.
      if (count >= 1) shown.Set(type, reached ? 0 : count);
    }
  }
  Init(shown);
}

void TaskPanelController::RefreshText(TaskType type, int value) {
  if (const auto slot = _slots.Get(type)) slot->RefreshText(value);
}

void TaskPanelController::PlayLanding(TaskType type) {
  if (const auto slot = _slots.Get(type)) slot->PlayLanding();
}

Vec2 TaskPanelController::GetTargetPos(TaskType type) const {
  const auto slot = _slots.Get(type);
  return slot ? slot->GetPos() : Vec2{};
}

}  // namespace bw
