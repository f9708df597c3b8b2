#pragma once

#include "engine/scene/component.h"

namespace bw {

class TaskController;

// Bramble beside the goals: he frets over the last moves and cheers the win.
class MascotFieldImage : public Component {
 private:
  enum class MascotMode { Usual, Lose, Win };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void SetMode(MascotMode mode);

  Ref<TaskController> _taskController;
  Ref<Node> _usualSprite;
  Ref<Node> _loseSprite;
  Ref<Node> _winSprite;
};

}  // namespace bw
