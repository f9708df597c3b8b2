#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace bw {

// Resumes the waiting routines, oldest first.
class Scheduler {
 public:
  RoutineHandle Start(Routine routine);
  void RunFrame();
  void RunEndOfFrame();
  void StopAll();

 private:
  void ResumeDue(bool (*isDue)(RoutineTask&));

  std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace bw
