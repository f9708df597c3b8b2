/*
 * Adds each frame's time to the tweens that stand alone and lets Seek work out their state from
 * the total. Ended tweens are only marked, and removed after the loop, so callbacks may start or
 * kill others meanwhile.
 */
#include "engine/tween/tween_runner.h"

#include "base/log.h"
#include "engine/tween/tween_state.h"

namespace bw {

void TweenRunner::RunFrame(float delta, float unscaledDelta) {
  // Tweens that start during this round wait for the next.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    if (tween.isStep) continue;
    tween.elapsed += tween.unscaled ? unscaledDelta : delta;
    // Stays true if Seek throws, which ends the tween instead of repeating the failure every
    // frame.
    bool over = true;
    Log::Guard([&] { over = tween.Seek(tween.elapsed); });
    if (over) tween.Kill();
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->active; });
}

void TweenRunner::KillAll(const Tracked& target) {
  for (const auto& tween : _tweens) {
    if (tween->target == &target) tween->Kill();
  }
}

void TweenRunner::SettlePunch(const Tracked& target) {
  for (const auto& tween : _tweens) {
    if (!tween->isPunch || tween->isStep || !tween->active || tween->target != &target) continue;
    // A punch that has not begun has no setter and has not touched the scale.
    if (tween->set) tween->set(1);
    tween->Kill();
  }
}

}  // namespace bw
