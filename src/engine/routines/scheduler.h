#pragma once

#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace bw {

// Resumes the waiting routines, oldest first.
class Scheduler {
 public:
  // Enters the routine in its owner's list, and then runs it up to its first wait.
  RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& ownersList);
  void RunFrame();
  void RunEndOfFrame();
  void StopAll();

 private:
  void ResumeDue(bool (*isDue)(RoutineTask&));

  std::vector<std::shared_ptr<RoutineTask>> _tasks;
};

}  // namespace bw
