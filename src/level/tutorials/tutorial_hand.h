#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;

// The glove that shows a gesture over and over. Its animations "drag" and "tap" are authored towards the
// right and one cell long, so a gesture only has to place and turn the node.
class TutorialHand : public Component {
 public:
  // A cell's step, or none for a tap.
  void Show(Vec2 direction);

 private:
  void Bind(Binder& bind) override;

  Ref<Animator> _animator;
  Ref<Node> _upright;
};

}  // namespace bw
