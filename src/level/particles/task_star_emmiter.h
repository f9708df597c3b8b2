#pragma once

#include "engine/scene/component.h"

namespace bw {

class ParticleSystem;
class TaskController;

// The final bonus: one star for each move left flies from the moves counter to the score bar.
class TaskStarEmmiter : public Component {
 public:
  // Calls back when the last star has arrived.
  void StartEmmision(int starsCount, float timeDelta, Action callback);
  void ReportStarFinished(Vec2 worldPosition);

 private:
  void Bind(Binder& bind) override;
  Routine EmmitStars(int starsCount, float timeDelta);

  Ref<TaskController> _taskController;
  Ref<Node> _emmisionPoint;
  Ref<Node> _targetPoint;
  Ref<ParticleSystem> _sparks;
  Action _callback;
  int _starsCounter = 0;
};

}  // namespace bw
