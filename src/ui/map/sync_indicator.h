#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;

// Shows that progress is being exchanged with the game server, and then for a moment how that went.
class SyncIndicator : public Component {
 public:
  void ShowIndicator();
  void HideIndicator(bool result);

 private:
  void Bind(Binder& bind) override;

  Ref<Animator> MainAnimator;
};

}  // namespace bw
