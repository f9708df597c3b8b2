#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class Animator;
class ParticleSystem;

// A window's stars, revealed by keyed events instead of a timer. Its animator starts on the parameter
// "activated", raises "EmmitPartcles" with each star's index and ends with "OnAimationEnds".
class WindowStarAnimationController : public Component {
 public:
  // With no stars it calls back at once.
  void StartAnimation(int stars, Action callback);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void EmmitPartcles(size_t index);

  std::vector<Ref<Node>> _stars;
  std::vector<Ref<Node>> _glows;
  std::vector<Ref<ParticleSystem>> _particleSystems;
  Ref<Animator> _animator;
  Action _callback;
  size_t _totalStars = 0;
};

}  // namespace bw
