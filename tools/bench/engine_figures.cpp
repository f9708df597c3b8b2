/*
 * Measures what a frame costs without drawing, by stepping a scene of 300 moving objects 100,000
 * times and reporting the mean.
 */
#include "bench/bench.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "harness/simulation.h"

namespace bw {
namespace {

class Drifter : public Component {
  void OnUpdate() override { GetNode().position.x += Time::Delta(); }
};

}  // namespace

void MeasureEngine() {
  constexpr int OBJECTS = 300;
  constexpr int FRAMES = 100'000;
  Simulation game;
  for (int i = 0; i < OBJECTS; ++i) GetScene().Stage().AddChild("Drifter").AddComponent<Drifter>();
  const double elapsed = MillisecondsOf([&] {
    for (int frame = 0; frame < FRAMES; ++frame) game.Step();
  });
  // Turns total milliseconds into microseconds per frame: 2000 ms in all would give 20 us.
  Report("undrawn_frame_us", elapsed * 1000 / FRAMES, "us");
}

}  // namespace bw
