#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace bw {

class Image;

// Sweeps a band of light over its node's image at "speed" widths a second: first after "delay" seconds, then
// after each "wait". Without "loop" it does so "repeats" times.
class ShineGraphicsController : public Component {
 public:
  static constexpr float ShineCurve(float p) { return p * p * p * (p * (6 * p - 15) + 10); }
  static constexpr float ShineLinear(float p) { return p; }

  void StartShine(float delay);
  void StopShine() { _firstSweepTime.reset(); }

 private:
  void Bind(Binder& bind) override;
  void OnStart() override { StartShine(_delay); }
  void OnPrepareDraw() override;
  float SweepProgress() const;

  Ref<Image> _graphics;
  float _shineSpeed = 1.5f;
  bool _loop = true;
  int _shineRepeats = 1;
  float _shineWaitTime = 1;
  float _delay = 1;
  std::optional<double> _firstSweepTime;
};

}  // namespace bw
