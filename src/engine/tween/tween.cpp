/*
 * Builds tweens as shared states that the engine's runner advances. A factory stores a begin
 * function, which captures the starting value once the delay is over and returns the setter for
 * all later steps. The chained methods are const because they change the shared state, not the
 * handle. A sequence has no begin function and instead drives the tweens placed in it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/tween/tween_state.h"
#include "engine/widgets/graphic.h"

namespace bw {
namespace {

// The field is safe to hold: a tween is never applied after its target has gone.
template <class Value>
auto Towards(Value& field, Value to) {
  // The outer function runs when the tween begins, so `from` is the field's value at that moment
  // and not at the call. At 1 the target is assigned as it is, free of rounding.
  return [&field, to] {
    return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); };
  };
}

}  // namespace

Tween Tween::Start(const Tracked& target, float seconds, std::function<Setter()> begin) {
  auto state = std::make_shared<TweenState>();
  state->target = &target;
  state->duration = seconds;
  state->begin = std::move(begin);
  // The state is registered before any chained setting arrives; that works because nothing reads
  // it until the runner's next round.
  Engine::Get().tweens.Add(state);
  return Tween(std::move(state));
}

Tween Tween::Move(Node& node, Vec2 position, float seconds) {
  return Start(node, seconds, Towards(node.position, position));
}

Tween Tween::MoveInWorld(Node& node, Vec2 world, float seconds) {
  return Start(node, seconds, [&node, world] {
    return
        [&node, from = node.WorldPosition(), world](float t) { node.SetWorldPosition(Lerp(from, world, t)); };
  });
}

Tween Tween::Scale(Node& node, Vec2 scale, float seconds) {
  return Start(node, seconds, Towards(node.scale, scale));
}

Tween Tween::Scale(Node& node, float scale, float seconds) {
  return Scale(node, Vec2{scale, scale}, seconds);
}

Tween Tween::Rotate(Node& node, float degrees, float seconds) {
  return Start(node, seconds, Towards(node.rotation, degrees));
}

Tween Tween::Fade(Node& node, float alpha, float seconds) {
  return Start(node, seconds, Towards(node.alpha, alpha));
}

Tween Tween::Tint(Graphic& graphic, Color color, float seconds) {
  return Start(graphic, seconds, Towards(graphic.color, color));
}

Tween Tween::Punch(Node& node, float strength, float seconds) {
  // Without this, the new punch could take a scale in mid-wobble for its resting scale.
  Engine::Get().tweens.SettlePunch(node);
  const Tween punch = Start(node, seconds, [&node, strength] {
    return [&node, rest = node.scale, strength](float t) {
      // The factor is 1 at both ends. With a strength of 0.2 it reaches about 1.167 at t = 1/6.
      node.scale = rest * (1 + strength * (1 - t) * std::sin(t * 3 * std::numbers::pi_v<float>));
    };
  });
  punch._state->isPunch = true;
  return punch.SetEase(Easing::Linear);
}

// The owner itself is not changed; it bounds the tween's life and is what KillAll matches.
Tween Tween::Number(const Tracked& owner, float from, float to, float seconds,
                    std::function<void(float)> set) {
  return Start(owner, seconds, [from, to, set = std::move(set)] {
    return [from, to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}

// With a duration of 0, a sequence left empty completes in its first round after any delay.
Tween Tween::Sequence(const Tracked& owner) {
  return Start(owner, 0, nullptr);
}

void Tween::KillAll(const Tracked& target) {
  Engine::Get().tweens.KillAll(target);
}

Tween Tween::SetEase(Easing easing) const {
  _state->easing = easing;
  return *this;
}

// A curve that has keys wins over the easing, in whichever order the two are set.
Tween Tween::SetEase(Curve curve) const {
  _state->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  _state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
  // Any negative count means for ever, and 0 still plays once.
  _state->loops = count < 0 ? FOREVER : std::max(count, 1);
  _state->loop = loop;
  return *this;
}

Tween Tween::SetUnscaled() const {
  _state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  _state->onComplete = std::move(action);
  return *this;
}

// After steps of 0.3 and 0.5 seconds, the second starts at 0.3, a joined one would too, and the
// sequence lasts 0.8.
Tween Tween::Append(const Tween& step) const {
  _state->lastAppendedAt = _state->duration;
  return Join(step);
}

Tween Tween::Join(const Tween& step) const {
  return Insert(_state->lastAppendedAt, step);
}

Tween Tween::Insert(float time, const Tween& step) const {
  // From now on the runner passes over this tween and only the sequence moves it.
  step._state->isStep = true;
  // A time line needs an end, so a step cannot loop for ever.
  step._state->loops = std::max(step._state->loops, 1);
  _state->steps.push_back({time, step._state});
  // The length is taken now, so give a step its delay and loops before inserting it.
  _state->duration = std::max(_state->duration, time + step._state->Length());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // A Join after an interval starts with the pause, not after it.
  _state->lastAppendedAt = _state->duration;
  _state->duration += seconds;
  return *this;
}

Tween Tween::AppendCallback(Action action) const {
  return Append(Sequence(*_state->target).OnComplete(std::move(action)));
}

// A step stays active after its own end, until its sequence ends or is killed.
bool Tween::IsActive() const {
  return _state && _state->active && _state->target;
}

void Tween::Kill() const {
  if (_state) _state->Kill();
}

Wait Tween::operator co_await() const {
  return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace bw
