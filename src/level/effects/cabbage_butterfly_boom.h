#pragma once

#include "engine/scene/component.h"

namespace bw {

// The puff of silk in which a butterfly lands. It plays once and removes itself.
class CabbageButterflyBoom : public Component {
 public:
  Event<> OnAnimationEnd;

 private:
  void Bind(Binder& bind) override;
};

}  // namespace bw
