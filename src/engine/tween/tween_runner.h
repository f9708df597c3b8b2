#pragma once

#include <memory>
#include <vector>

namespace bw {

class Tracked;
struct TweenState;

// Advances every running tween once a frame.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
  void RunFrame(float delta, float unscaledDelta);
  void KillAll(const Tracked& target);
  // Ends the running punch of that target, if any, at its resting scale.
  void SettlePunch(const Tracked& target);
  void Clear() { _tweens.clear(); }

 private:
  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace bw
