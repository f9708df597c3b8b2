/*
 * Checks the timing and the ending of routines and tweens, and the shape of a curve. The fixture
 * runs ten frames a second, so a step is 0.1 seconds and the expected frame numbers follow from
 * that. Routines write to steps as they pass each point; what is missing from the list shows where
 * a chain was cut.
 */
#include <gmock/gmock.h>

#include "engine/probe.h"
#include "engine/tween/tween.h"

namespace bw {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
 protected:
  // Adds the current frame to the step's name and ends without waiting, so awaiting it costs no
  // frame.
  Routine Note(std::string step) {
    steps.push_back(step + std::to_string(Time::Frame()));
    co_return;
  }

  Routine WaitInEveryWay() {
    co_await Note("a");
    co_await Until([] { return true; });
    co_await owner.StartRoutine(Note("b"));
    co_await EndOfFrame();
    co_await Note("c");
    co_await NextFrame();
    co_await Note("d");
    co_await Seconds(0.3f);
    co_await Note("e");
  }

  Routine Do(Action action) {
    co_await NextFrame();
    action();
    steps.emplace_back("ran on");
  }

  // Waits for a child that acts one frame later. The steps tell whether the child ran on, whether
  // this parent was resumed, and whether it lived to another frame.
  Routine AwaitChild(Action action) {
    co_await Do(action);
    steps.emplace_back("resumed");
    co_await NextFrame();
    steps.emplace_back("next frame");
  }

  Component& owner = AddNode().AddComponent<Component>();
  std::vector<std::string> steps;
};

TEST_F(RoutineTest, RunsAtOnceThroughChildrenThatEndAtOnce) {
  const RoutineHandle routine = owner.StartRoutine(WaitInEveryWay());
  EXPECT_THAT(steps, ElementsAre("a0", "b0"));
  game->Wait(1);
  // The end of the frame leads to c in frame 1, the next frame is 2, and 0.3 seconds are three
  // frames more, hence e5.
  EXPECT_THAT(steps, ElementsAre("a0", "b0", "c1", "d2", "e5"));
  EXPECT_FALSE(routine.IsRunning());
  // Stopping a routine that has already ended must do no harm.
  routine.Stop();
}

TEST_F(RoutineTest, DeactivatingItsOwnerStopsItForGood) {
  owner.StartRoutine(AwaitChild([this] {
    owner.SetActive(false);
    owner.SetActive(true);
  }));
  game->Wait(1);
  // The code already running goes on to its end, but the parent is never resumed, even though the
  // owner is active again.
  EXPECT_THAT(steps, ElementsAre("ran on"));
}

TEST_F(RoutineTest, MayDestroyItsOwner) {
  owner.StartRoutine(AwaitChild([this] { owner.GetNode().Destroy(); }));
  game->Wait(1);
  // Here the parent is still resumed and stops only at its next wait, unlike after deactivation.
  EXPECT_THAT(steps, ElementsAre("ran on", "resumed"));
}

TEST_F(RoutineTest, WhatAChildThrowsEndsTheChainAndIsLogged) {
  const RoutineHandle routine = owner.StartRoutine(AwaitChild([] { throw std::runtime_error("rotten"); }));
  game->Wait(1);
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(routine.IsRunning());
  ExpectError("rotten");
}

class TweenTest : public EngineTest {
 protected:
  Node& node = AddNode();
};

TEST_F(TweenTest, RunsOnAnInactiveNodeAndDiesWithIt) {
  node.SetActive(false);
  Tween::Move(node, {100, 0}, 1).SetEase(Easing::Linear).SetDelay(0.5f).OnComplete([] { FAIL(); });
  game->Wait(0.2f);
  // Moved during the delay: after 1 second the tween is 0.5 seconds in, halfway from 20 to 100,
  // which is 60. A start read at creation would give 50. The node dies before the end at 1.5, so
  // OnComplete must not run.
  node.position.x = 20;
  game->Wait(0.8f);
  EXPECT_NEAR(node.position.x, 60, 0.01) << "the start is read when the delay is over";
  node.Destroy();
  game->Wait(2);
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
  // One loop lasts 0.01 + 0.02 = 0.03 seconds, as the joined fade outlasts the move. Both loops
  // fit in one frame of 0.1, yet each callback must find the first move complete, at 5.
  Tween::Sequence(node)
      .Append(Tween::Move(node, {5, 0}, 0.01f))
      .AppendCallback([this] { calls.push_back(std::to_string(static_cast<int>(node.position.x))); })
      .Append(Tween::Move(node, {9, 0}, 0.01f))
      .Join(Tween::Fade(node, 0, 0.02f))
      .SetLoops(2)
      .OnComplete([this] { calls.emplace_back("done"); });
  game->Step();
  EXPECT_THAT(calls, ElementsAre("5", "5", "done"));
  EXPECT_EQ(node.position.x, 9);
  EXPECT_EQ(node.alpha, 0);
}

TEST_F(TweenTest, UnscaledYoyosAndRepeatedPunchesEndWhereTheyBegan) {
  Time::SetScale(0);
  // With game time stopped, only an unscaled tween advances; there and back takes 0.5 of the 0.6
  // seconds.
  const Tween fade = Tween::Fade(node, 0, 0.25f).SetLoops(2, Tween::Loop::Yoyo).SetUnscaled();
  game->Wait(0.6f);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(node.alpha, 1);

  Time::SetScale(1);
  Tween::Punch(node, 0.5f, 0.6f);
  game->Step();
  // The second punch starts while the first is under way, and must not take the scale of that
  // moment as the one to return to.
  Tween::Punch(node, 0.5f, 0.6f);
  game->Wait(1);
  EXPECT_EQ(node.scale, (Vec2{1, 1}));
}

TEST(CurveTest, FollowsItsTangents) {
  // Keys are time, value and slope. Halfway, the slope of 4 over a span of 2 adds 4 * 2 / 8 = 1
  // and the values add 0.5, giving 1.5. Outside the keys the end values hold.
  const Curve curve({{0, 0, 4}, {2, 1, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1.5f);
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(3), 1);
}

}  // namespace
}  // namespace bw
