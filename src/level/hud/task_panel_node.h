#pragma once

#include "engine/scene/component.h"
#include "level_data/task_type.h"

namespace bw {

class Image;
class ParticleSystem;
class Text;

// One goal: its picture, and what is left of it or a tick.
class TaskPanelNode : public Component {
 public:
  void Init(TaskType type, int value);
  void RefreshText(int value);
  // Answers a goal picture that has landed on it.
  void PlayLanding();
  Vec2 GetPos() const;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _taskIcon;
  Ref<Text> _taskText;
  Ref<Node> _check;
  Ref<ParticleSystem> _sparks;
};

}  // namespace bw
