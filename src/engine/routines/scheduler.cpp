/*
 * Starts routines and resumes those whose wait is over, in two kinds of round. RunFrame serves
 * every wait except EndOfFrame; RunEndOfFrame serves that one and then drops the ended tasks. Both
 * go through ResumeIf, which contains what a routine throws and ends a task that is finished,
 * failed or stopped.
 */
#include "engine/routines/scheduler.h"

#include "base/log.h"
#include "engine/routines/routine_task.h"
#include "engine/services.h"

namespace bw {
namespace {

// Frame times are floats, so six frames of a sixtieth fall a hair short of a tenth.
constexpr double TIME_TOLERANCE = 1e-6;

bool IsDueInFrame(RoutineTask& task) {
  // A wait begun in this frame is not due before the next, not even Seconds(0) or a condition that
  // has come true.
  if (task.waitingSinceFrame == Time::Frame()) return false;
  switch (task.wait.kind) {
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::EndOfFrame:
      return false;
    case Wait::Kind::Seconds:
      return Time::SinceStart() + TIME_TOLERANCE >= task.wakeTime;
    case Wait::Kind::UnscaledSeconds:
      return Time::UnscaledSinceStart() + TIME_TOLERANCE >= task.wakeTime;
    case Wait::Kind::Condition:
      return task.wait.condition();
  }
  return false;
}

bool IsDueAtEndOfFrame(RoutineTask& task) {
  // Has no frame check, so a routine that begins this wait during RunFrame resumes at the end of
  // the same frame.
  return task.wait.kind == Wait::Kind::EndOfFrame;
}

void ResumeIf(bool (*isDue)(RoutineTask&), RoutineTask& task) {
  // While this is set, End merely marks the task. Destroying a coroutine frame that is still
  // executing would be undefined behaviour.
  task.running = true;
  const bool sound = Log::Guard([&] {
    // The condition is foreign code and may stop its own task, hence the second test after it.
    if (!isDue(task) || task.ended) return;
    task.waiting.resume();
    // Rethrows into the guard what escaped from the outermost routine.
    if (task.root.IsDone()) task.root.await_resume();
  });
  task.running = false;
  // For a task stopped while it ran, this second End frees the frames, now that running is false.
  if (!sound || task.ended || task.root.IsDone()) task.End();
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& ownersList) {
  auto task = std::make_shared<RoutineTask>();
  routine._frame.promise().task = task.get();
  task->waiting = routine._frame;
  task->root = std::move(routine);
  // Listed before the first run, so that an owner who stops all its routines during that run
  // reaches this one too.
  ownersList.emplace_back(task);
  ResumeIf([](RoutineTask&) { return true; }, *task);
  if (!task->ended) _tasks.push_back(task);
  return RoutineHandle(std::move(task));
}

void Scheduler::RunFrame() {
  ResumeDue(IsDueInFrame);
}

void Scheduler::RunEndOfFrame() {
  ResumeDue(IsDueAtEndOfFrame);
  std::erase_if(_tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::StopAll() {
  // The list is emptied first, because freeing frames runs destructors that could get back to it.
  for (const auto& task : std::exchange(_tasks, {})) task->End();
}

void Scheduler::ResumeDue(bool (*isDue)(RoutineTask&)) {
  // Routines that start during this round wait for the next.
  for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
    // Refers to the task and not to the vector's element, since a routine started in this round
    // can make the vector reallocate.
    RoutineTask& task = *_tasks[i];
    if (!task.ended) ResumeIf(isDue, task);
  }
}

}  // namespace bw
