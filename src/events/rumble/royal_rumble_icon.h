#pragma once

#include "engine/scene/component.h"

namespace bw {

class Image;

// The chest in the level-start window that tells of the streak with which the level will begin.
class RoyalRumbleIcon : public Component {
 public:
  // Nothing is shown without a streak.
  void Show(int level);

 private:
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<Node> _badge;
  Ref<Image> _chest;
};

}  // namespace bw
