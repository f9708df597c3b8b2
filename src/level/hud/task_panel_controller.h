#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "level_data/task_type.h"

namespace bw {

class Grid;
class TaskPanelNode;

// A centred row of goals, on the head-up display and in the level's windows. It shows as many as it has
// slots for; a goal without a slot is ignored.
class TaskPanelController : public Component {
 public:
  void Init(const OrderedMap<TaskType, int>& tasks);
  // A level's own goals: ticked when they are reached, and with their targets otherwise.
  void InitFromLevel(int season, int level, bool reached);
  void RefreshText(TaskType type, int value);
  void PlayLanding(TaskType type);
  // In world units; the origin for a goal without a slot.
  Vec2 GetTargetPos(TaskType type) const;

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<TaskPanelNode>> _nodes;
  OrderedMap<TaskType, Ref<TaskPanelNode>> _slots;
  Ref<Grid> _grid;
};

}  // namespace bw
