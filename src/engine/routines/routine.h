#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace bw {

struct RoutineTask;

// A function that can wait. Calling it runs nothing: hand it to Component::StartRoutine, or co_await it from
// another routine, which then owns it and receives what it throws.
//
// A routine outlives the call that made it: take parameters by value, and never write one as a capturing
// lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToParent {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    Frame parent;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToParent final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool IsDone() const { return _frame.done(); }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame parent) const;
  void await_resume() const;

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

// What a routine can co_await. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, UnscaledSeconds, Condition };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
// Looks at once, and then once a frame.
Wait Until(std::function<bool()> condition);

// A started routine. co_await it to wait until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  // Harmless on a finished routine. One that stops itself runs on to its next wait.
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::shared_ptr<RoutineTask> _task;
};

}  // namespace bw
