/*
 * Works out the band's place from the clock before each draw instead of adding up frame times.
 * StartShine only records when the first sweep is due, and an empty time means no shine.
 */
#include "ui/helpers/shine_graphics_controller.h"

#include <cmath>

#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/image.h"

namespace bw {

void ShineGraphicsController::Bind(Binder& bind) {
  bind.Own(_graphics);
  bind.Read(_shineSpeed, "speed");
  bind.Read(_loop, "loop");
  bind.Read(_shineRepeats, "repeats");
  bind.Read(_shineWaitTime, "wait");
  bind.Read(_delay, "delay");
}

void ShineGraphicsController::StartShine(float delay) {
  _firstSweepTime = Time::SinceStart() + delay;
}

void ShineGraphicsController::OnPrepareDraw() {
  _graphics->shine = SweepProgress();
}

// 0 outside a sweep.
float ShineGraphicsController::SweepProgress() const {
  if (!_firstSweepTime || _shineSpeed <= 0) return 0;
  const double elapsed = Time::SinceStart() - *_firstSweepTime;
  // With a shineWidth of 0.25 and a speed of 1.5, a sweep takes 1.5 / 1.5 = 1 second; a wait of 1
  // makes the period 2. At 2.5 seconds the remainder 0.5 gives progress 0.5, and at 1.5 the band
  // rests.
  const double sweep = (2 * _graphics->shineWidth + 1) / _shineSpeed;
  const double period = sweep + _shineWaitTime;
  if (elapsed < 0 || (!_loop && elapsed >= period * _shineRepeats)) return 0;
  const double progress = std::fmod(elapsed, period) / sweep;
  return progress < 1 ? static_cast<float>(progress) : 0;
}

}  // namespace bw
