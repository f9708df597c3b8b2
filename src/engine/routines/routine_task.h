#pragma once

#include <cstdint>

#include "engine/routines/routine.h"

namespace bw {

// A started routine with the chain of children that it awaits.
struct RoutineTask {
  // Frees the frames at once, unless they are running: then the scheduler does at their next wait.
  void End();

  Routine root;
  // The innermost routine of the chain, and what it waits for.
  Routine::Frame waiting;
  Wait wait;
  double wakeTime = 0;
  int64_t waitingSinceFrame = 0;
  bool running = false;
  bool ended = false;
};

}  // namespace bw
