/*
 * Brings a tween to the state that belongs to a given time. Value tweens turn the time into
 * progress for their setter; sequences hand it on to their steps, less each step's start.
 */
#include "engine/tween/tween_state.h"

#include <limits>

namespace bw {
namespace {

constexpr float THE_END = std::numeric_limits<float>::infinity();

}  // namespace

bool TweenState::Seek(float time) {
  if (!active || !target) return true;
  time -= delay;
  if (time < 0) return false;

  const bool over =
      duration <= 0 || (loops != Tween::FOREVER && time >= duration * static_cast<float>(loops));
  // With a duration of 0.5 and 3 loops, time 1.2 gives index 2, loop time 0.2 and progress 0.4.
  const int loopIndex = over ? loops - 1 : static_cast<int>(time / duration);
  const float loopTime = over ? THE_END : time - duration * static_cast<float>(loopIndex);
  if (begin) {
    if (!set) set = begin();
    float progress = over ? 1 : loopTime / duration;
    // A yoyo of two loops ends on index 1, back at its start.
    if (loop == Tween::Loop::Yoyo && loopIndex % 2 == 1) progress = 1 - progress;
    set(curve.IsEmpty() ? Ease(easing, progress) : curve.Evaluate(progress));
  } else {
    // A long frame can skip loop ends; each loop is played out first so that its completions still
    // run.
    for (; currentLoop < loopIndex; ++currentLoop) {
      SeekSteps(THE_END);
      Rewind();
    }
    SeekSteps(loopTime);
  }

  if (over && active && onComplete) {
    // A completion that asks whether its tween still runs is told no.
    if (!isStep) active = false;
    const Action completion = onComplete;
    completion();
  }
  return over;
}

void TweenState::Kill() {
  active = false;
  for (const Step& step : steps) step.tween->Kill();
}

void TweenState::SeekSteps(float time) {
  for (size_t i = 0; i < steps.size() && active; ++i) {
    // The done mark keeps a step's completion from running twice in one loop.
    if (steps[i].done || time < steps[i].start) continue;
    const bool done = steps[i].tween->Seek(time - steps[i].start);
    steps[i].done = done;
  }
}

// Setters are kept, so later loops replay from the starting values captured first.
void TweenState::Rewind() {
  for (Step& step : steps) {
    step.done = false;
    step.tween->currentLoop = 0;
    step.tween->Rewind();
  }
}

}  // namespace bw
