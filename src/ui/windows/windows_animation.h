#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bw {

// Springs a window open, and shrinks and fades it away. The window manager adds one to a template that has
// none; a template that has one may set "startScale", "endScale", "duration", "curve", "closeDuration" and
// "closeScale".
class WindowsAnimation : public Component {
 public:
  static Curve DefaultCurve();

  // Only the first call does anything.
  void PlayOpen();
  // A hidden window completes at once.
  void PlayClose(Action onComplete);
  void KillTween() const { _tween.Kill(); }
  bool IsPlaying() const { return _tween.IsActive(); }

 private:
  void Bind(Binder& bind) override;
  void OnStart() override { PlayOpen(); }

  Vec2 _startScale{0.3f, 0.3f};
  Vec2 _endScale{1, 1};
  float _duration = 0.3f;
  Curve _curve;
  float _closeDuration = 0.15f;
  float _closeScale = 0.85f;
  bool _opened = false;
  Tween _tween;
};

}  // namespace bw
