#pragma once

#include "engine/services.h"

namespace bw {

// The moment after a hit on a root in which the item under it ignores hits, so that one match wears a quarter
// down only once.
class RootPause {
 public:
  void Start() { _end = Time::SinceStart() + SECONDS; }
  bool IsRunning() const { return Time::SinceStart() < _end; }

 private:
  // A shade under a tenth, which is one whole frame of a slow simulation.
  static constexpr double SECONDS = 0.099;

  double _end = 0;
};

}  // namespace bw
