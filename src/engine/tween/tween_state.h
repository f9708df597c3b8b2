#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace bw {

// What a Tween handle points to: one changing value, or a time line of other tweens.
struct TweenState {
  struct Step {
    float start = 0;
    std::shared_ptr<TweenState> tween;
    bool done = false;
  };

  // Shows the tween as it is that long after it was made, and answers whether it is over.
  bool Seek(float time);
  float Length() const { return delay + duration * static_cast<float>(loops); }
  void Kill();

  Ref<const Tracked> target;
  // Reads the starting value and answers the function that applies the eased progress.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> set;
  Action onComplete;
  std::vector<Step> steps;
  float lastAppendedAt = 0;

  float delay = 0;
  float duration = 0;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  Easing easing = Easing::OutQuad;
  Curve curve;

  float elapsed = 0;
  int currentLoop = 0;
  bool active = true;
  bool unscaled = false;
  bool isPunch = false;
  // Its sequence advances it, not the runner.
  bool isStep = false;

 private:
  void SeekSteps(float time);
  void Rewind();
};

}  // namespace bw
