/*
 * Runs the scale tweens of a window: the controller or the start hook, whichever comes first, sets
 * off the opening, and a close cuts it short.
 */
#include "ui/windows/windows_animation.h"

#include "engine/scene/binder.h"

namespace bw {

// The value overshoots to about 1.2 at 42% of the time, falls back to 0.79 at 72% and settles at
// 1. From scale 0.3 to 1 that gives 0.3 + 0.7 * 1.205 = 1.14, then 0.85, then 1.
Curve WindowsAnimation::DefaultCurve() {
  return Curve({{0, 0, 5.97032f},
                {0.4157089f, 1.2050109f, -0.0114658f},
                {0.71819574f, 0.7910045f, -0.0181555f},
                {1, 1, 0}});
}

void WindowsAnimation::Bind(Binder& bind) {
  bind.Read(_startScale, "startScale");
  bind.Read(_endScale, "endScale");
  bind.Read(_duration, "duration");
  bind.Read(_curve, "curve");
  bind.Read(_closeDuration, "closeDuration");
  bind.Read(_closeScale, "closeScale");
}

void WindowsAnimation::PlayOpen() {
  if (std::exchange(_opened, true)) return;
  if (_curve.IsEmpty()) _curve = DefaultCurve();
  GetNode().scale = _startScale;
  _tween = Tween::Scale(GetNode(), _endScale, _duration).SetEase(_curve).SetUnscaled();
}

void WindowsAnimation::PlayClose(Action onComplete) {
  // An opening still under way would fight the closing over the scale.
  KillTween();
  // A window that closes before its first frame must not grow again in its start hook.
  _opened = true;
  Node& node = GetNode();
  if (!node.IsActive()) return CallOnce(onComplete);
  node.takesInput = false;
  _tween = Tween::Sequence(*this)
               .Append(Tween::Scale(node, _endScale * _closeScale, _closeDuration).SetEase(Easing::InBack))
               .Join(Tween::Fade(node, 0, _closeDuration))
               .SetUnscaled()
               .OnComplete(std::move(onComplete));
}

}  // namespace bw
