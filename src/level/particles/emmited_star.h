#pragma once

#include "engine/scene/component.h"

namespace bw {

class TaskStarEmmiter;

// One star of the final bonus. It sets off in its own direction, bends towards the target, and has arrived
// once it is no longer above it. Its template spins and sizes it.
class EmmitedStar : public Component {
 public:
  void Init(Vec2 worldTarget, TaskStarEmmiter& emmitter);

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;

  Ref<TaskStarEmmiter> _controller;
  Vec2 _target;
  Vec2 _direction;
};

}  // namespace bw
