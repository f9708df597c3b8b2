#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

// Shows the stars that were won one after another, "delay" seconds apart. Its time stands still while its
// window is covered.
class StarFxController : public Component {
 public:
  void SetStars(int stars);

 private:
  void Bind(Binder& bind) override;
  void OnUpdate() override;

  std::vector<Ref<Node>> _starFX;
  float _delay = 0;
  float _waited = 0;
  int _stars = 0;
  int _shown = 0;
};

}  // namespace bw
