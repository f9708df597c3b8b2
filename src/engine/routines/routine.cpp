/*
 * Passes control between a chain of nested routines and whoever resumed it. Awaiting a Routine
 * jumps into the child, and the child's end jumps back to its parent. Awaiting a Wait notes the
 * innermost frame and its wake-up terms in the RoutineTask that the chain shares, and then gives
 * control back.
 */
#include "engine/routines/routine.h"

#include "engine/routines/routine_task.h"
#include "engine/services.h"

namespace bw {

void RoutineTask::End() {
  // Set before anything is freed, so that a destructor in the frames that calls Stop finds the
  // task already ended.
  ended = true;
  if (running) return;
  // Handles can keep the task alive for long, so what the condition captured is let go here.
  wait.condition = nullptr;
  // Destroys the outermost frame. An awaited child is owned by its parent's frame and goes with
  // it.
  root = {};
}

std::coroutine_handle<> Routine::ReturnToParent::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // The outermost routine has no parent, and a stopped chain must not run on in one. The no-op
  // coroutine returns control to the code that called resume.
  if (!promise.parent || promise.task->ended) return std::noop_coroutine();
  return promise.parent;
}

std::coroutine_handle<> Routine::await_suspend(Frame parent) const {
  RoutineTask* task = parent.promise().task;
  if (task->ended) return std::noop_coroutine();
  _frame.promise().task = task;
  _frame.promise().parent = parent;
  return _frame;
}

void Routine::await_resume() const {
  // Hands a child's exception to the parent at its co_await. ResumeIf calls this for the outermost
  // routine.
  if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
}

void Wait::await_suspend(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task.waiting = frame;
  task.waitingSinceFrame = Time::Frame();
  // Time counts from the co_await, not from the making of the Wait: Seconds(0.5) awaited at 10.0
  // wakes at 10.5.
  task.wakeTime = seconds + (kind == Kind::UnscaledSeconds ? Time::UnscaledSinceStart() : Time::SinceStart());
  task.wait = *this;
}

Wait NextFrame() {
  return {Wait::Kind::NextFrame};
}

Wait EndOfFrame() {
  return {Wait::Kind::EndOfFrame};
}

Wait Seconds(float seconds) {
  return {Wait::Kind::Seconds, seconds};
}

Wait UnscaledSeconds(float seconds) {
  return {Wait::Kind::UnscaledSeconds, seconds};
}

Wait Until(std::function<bool()> condition) {
  return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
  return _task && !_task->ended;
}

void RoutineHandle::Stop() const {
  // Freeing the frames can destroy this very handle.
  if (const auto task = _task; task && !task->ended) task->End();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace bw
