#pragma once

#include <functional>
#include <memory>

#include "base/event.h"
#include "base/geometry.h"
#include "engine/routines/routine.h"
#include "engine/tween/curve.h"
#include "engine/tween/easing.h"

namespace bw {

class Graphic;
class Node;
struct TweenState;

// A handle to a value that changes over time. Making a tween starts it; it reads its starting value when its
// delay is over, runs on inactive nodes too, and dies with its target. The default easing is OutQuad.
//
//   Tween::Scale(node, 1.2f, 0.3f).SetEase(Easing::OutBack).OnComplete([this] { Land(); });
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int FOREVER = -1;

  Tween() = default;

  static Tween Move(Node& node, Vec2 position, float seconds);
  static Tween MoveInWorld(Node& node, Vec2 world, float seconds);
  static Tween Scale(Node& node, Vec2 scale, float seconds);
  static Tween Scale(Node& node, float scale, float seconds);
  static Tween Rotate(Node& node, float degrees, float seconds);
  static Tween Fade(Node& node, float alpha, float seconds);
  static Tween Tint(Graphic& graphic, Color color, float seconds);
  // Wobbles the scale by that share and ends where it began. A second punch replaces a running one.
  static Tween Punch(Node& node, float strength, float seconds);
  static Tween Number(const Tracked& owner, float from, float to, float seconds,
                      std::function<void(float)> set);

  // An empty time line for Append, Join and Insert. It loops by restarting only.
  static Tween Sequence(const Tracked& owner);
  // Stops every tween of a node, graphic or owner without completing it.
  static void KillAll(const Tracked& target);

  Tween SetEase(Easing easing) const;
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween SetUnscaled() const;
  Tween OnComplete(Action action) const;

  Tween Append(const Tween& step) const;
  // Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float time, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsActive() const;
  // The completion does not run. Harmless on an empty or finished handle.
  void Kill() const;
  Wait operator co_await() const;

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

  using Setter = std::function<void(float)>;
  static Tween Start(const Tracked& target, float seconds, std::function<Setter()> begin);

  std::shared_ptr<TweenState> _state;
};

}  // namespace bw
