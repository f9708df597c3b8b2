/*
 * These tests run the scene graph, its events, pointer input and random numbers through a running
 * engine. Probes write each lifecycle step into the shared `calls` list, and the tests compare
 * that list with an exact order. Destruction, screen loads and first starts are carried out by the
 * frame and not by the call that asks for them, so a Step or Wait stands between a request and its
 * check.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/engine.h"
#include "engine/probe.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::ElementsAre;

class SceneTest : public EngineTest {
 protected:
  // A button in the middle of the stage that counts its clicks.
  Node& AddButton() {
    Node& control = AddNode("Play");
    // Reaches 200 to each side and 100 up and down from the centre, so a pointer at {0, 600} is
    // well clear of it.
    control.size = {400, 200};
    control.hitArea = true;
    control.AddComponent<Button>().OnClick.Subscribe(&control, [this] { ++clicks; });
    return control;
  }

  int clicks = 0;
};

TEST_F(SceneTest, StartWaitsWhileInactiveAndRunsOnce) {
  Probe& probe = AddProbe();
  // Creating and enabling have already happened by now, but the start waits for a frame in which
  // the probe is active. The list after the first step therefore has no "start" or "update".
  probe.SetActive(false);
  game->Step();
  EXPECT_THAT(calls, ElementsAre("create", "enable", "disable"));

  calls.clear();
  probe.SetActive(true);
  game->Step();
  // Switching off and on between two frames is reported both times, yet "start" does not come
  // again.
  probe.SetActive(false);
  probe.SetActive(true);
  game->Step();
  EXPECT_THAT(calls, ElementsAre("enable", "start", "update", "disable", "enable", "update"));
}

TEST_F(SceneTest, ANodeDestroyedFromItsOwnUpdateLastsUntilTheFrameEnds) {
  // A Ref turns false once its target is destroyed, and using it after that throws, which the last
  // two checks rely on.
  const Ref<Probe> probe = &AddProbe();
  probe->update = [&] {
    probe->GetNode().Destroy();
    // Asking twice is allowed and still gives a single "destroy".
    probe->GetNode().Destroy();
    calls.emplace_back(probe ? "still here" : "gone");
  };
  game->Wait(0.1f);
  EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "update", "still here", "disable", "destroy"));
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->GetNode(), std::logic_error);
}

TEST_F(SceneTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
  AddProbe().update = [] { throw std::runtime_error("bad apple"); };
  bool reached = false;
  // Added after the throwing probe, so its update is reached only if the frame survives the
  // exception.
  AddProbe().update = [&] { reached = true; };
  game->Step();
  EXPECT_TRUE(reached);
  ExpectError("bad apple");
}

TEST_F(SceneTest, HandlersMayLeaveAndJoinDuringARaise) {
  Event<int> event;
  Tracked first;
  Tracked second;
  auto third = std::make_unique<Tracked>();
  // Raise(1) calls only "first": `second` is removed before its turn, and `third`, which joined
  // during the raise, has to wait for Raise(2). Destroying `third` ends its subscription, so
  // Raise(3) reaches nobody.
  event.Subscribe(&first, [&](int) {
    calls.emplace_back("first");
    event.Unsubscribe(&first);
    event.Unsubscribe(&second);
    event.Subscribe(third.get(), [&](int value) { calls.push_back("third " + std::to_string(value)); });
  });
  event.Subscribe(&second, [&](int) { calls.emplace_back("second"); });

  event.Raise(1);
  event.Raise(2);
  third.reset();
  event.Raise(3);
  EXPECT_THAT(calls, ElementsAre("first", "third 2"));
}

TEST_F(SceneTest, AThrowingHandlerStopsNeitherTheOthersNorTheRaiser) {
  Event<> event;
  Tracked owner;
  event.Subscribe(&owner, [] { throw std::runtime_error("mildew"); });
  // One owner may hold several handlers, and a throw in one does not cost it the others.
  event.Subscribe(&owner, [&] { calls.emplace_back("second"); });
  EXPECT_NO_THROW(event.Raise());
  EXPECT_THAT(calls, ElementsAre("second"));
  ExpectError("mildew");
}

TEST_F(SceneTest, ListeningEndsWhenTheComponentIsDisabled) {
  Event<> event;
  int heard = 0;
  Probe& probe = AddProbe();
  probe.Listen(event, [&] { ++heard; });
  event.Raise();
  // Disabling drops the subscription for good. If enabling brought it back, the second raise would
  // make `heard` 2.
  probe.SetActive(false);
  probe.SetActive(true);
  event.Raise();
  EXPECT_EQ(heard, 1);
}

TEST_F(SceneTest, AScreenLoadWaitsForTheFrameEndAndSparesKeptNodes) {
  const Ref<Probe> dropped = &AddProbe();
  const Ref<Probe> kept = &AddProbe();
  kept->GetNode().KeepAcrossScreens();
  GetScene().OnScreenLoaded.Subscribe(kept.Get(), [&] {
    // Drops what the old screen wrote while it was torn down. The probe added here has its start
    // after "loaded" but gets no update in this step.
    calls.clear();
    GetScene().Stage().Find("Logo")->AddComponent<Probe>(calls);
    calls.emplace_back("loaded");
  });

  GetScene().LoadScreen("logo");
  EXPECT_TRUE(dropped);
  game->Step();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
  EXPECT_THAT(calls, ElementsAre("create", "enable", "loaded", "start"));

  // A failed load is logged with the path it tried and leaves the current screen's name as it was.
  GetScene().LoadScreen("nowhere");
  game->Step();
  ExpectError("templates/screens/nowhere.json");
  EXPECT_EQ(GetScene().ScreenName(), "logo");
}

TEST_F(SceneTest, APressGoesToOneReceiverAndCoversBlockIt) {
  Node& control = AddButton();
  Node& cover = AddNode("Cover");
  cover.stretch = {1, 1};
  cover.hitArea = true;

  // TapAt presses whatever lies at the point, here the cover. Tap looks for a named control and
  // throws when something else would take the press.
  game->TapAt({});
  EXPECT_THROW(game->Tap("Play"), std::runtime_error);
  EXPECT_EQ(clicks, 0);

  cover.takesInput = false;
  game->Tap("Play");
  cover.takesInput = true;
  // Raises the button above the cover, which was added later and so lay on top.
  control.SetOrder(1);
  game->Tap("Play");
  EXPECT_EQ(clicks, 2);

  game->Drag({}, {0, 600});
  EXPECT_EQ(clicks, 2) << "a press released elsewhere is no click";

  GetInput().PointerDown({});
  game->TapAt({0, 600});
  EXPECT_EQ(clicks, 2) << "nor is one whose release never came";
}

// A pointer flung far off, or to no point at all, stops at the window's edge, and the next press still
// counts.
TEST_F(SceneTest, APointerStaysInsideTheWindow) {
  AddButton();
  // The stage has its origin in the middle, so its edges lie half its size away.
  const Vec2 edge = GetScene().Stage().size / 2;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each axis is limited by itself: a NaN becomes 0 while the other coordinate still stops at its
  // edge, so {nan, -3e38} ends at {0, -edge.y}.
  const struct {
    Vec2 to;
    Vec2 stops;
  } cases[] = {
      {{1e5f, 1e5f}, edge},
      {{-1e10f, 1e10f}, {-edge.x, edge.y}},
      {{nan, -3e38f}, {0, -edge.y}},
  };
  for (const auto& [to, stops] : cases) {
    game->Drag({}, to);
    EXPECT_EQ(GetInput().PointerPosition().x, stops.x) << to.x;
    EXPECT_EQ(GetInput().PointerPosition().y, stops.y) << to.y;
    // The three drags are released off the button and count nothing. Only these three taps make up
    // the expected 3.
    game->TapAt({});
  }
  EXPECT_EQ(clicks, 3);
}

TEST_F(SceneTest, WorldPositionsFollowAnchorsScaleAndTheWindowsShape) {
  Node& panel = AddNode("Panel");
  panel.anchor = {0.5f, 0};
  panel.SetScale(2);
  panel.rotation = 90;
  Node& child = panel.AddChild("Child");
  child.position = {10, 0};
  // The window is twice as wide as high. The stage comes out 5546 wide, so the anchor puts the
  // panel at 0.5 * 5546 = 2773. The child's offset of 10 is doubled and turned a quarter, which
  // gives 20 upwards.
  GetScene().FitStage({2773, 1386.5f});
  EXPECT_NEAR(child.WorldPosition().x, 2773, 0.01);
  EXPECT_NEAR(child.WorldPosition().y, 20, 0.01);

  // The same path backwards: 8 to the left, turned back a quarter, is 8 along the panel's y axis,
  // and halving it for the scale gives 4.
  child.SetWorldPosition({2773 - 8, 0});
  EXPECT_NEAR(child.position.y, 4, 0.01);
}

TEST_F(SceneTest, CosmeticDrawsDoNotDisturbTheRules) {
  const auto draws = [this](uint64_t seed, int cosmeticDraws) {
    // The seed has to be set before the engine starts, and each run restarts the engine so that it
    // begins from the seed again.
    options.seed = seed;
    StartEngine();
    std::vector<int> numbers;
    for (int i = 0; i < 50; ++i) {
      for (int j = 0; j < cosmeticDraws; ++j) CosmeticRandom().Next();
      // The upper bound is excluded, so the values run from -3 to 3.
      numbers.push_back(RulesRandom().Range(-3, 4));
    }
    return numbers;
  };
  const std::vector<int> numbers = draws(7, 0);
  EXPECT_EQ(draws(7, 3), numbers);
  EXPECT_NE(draws(8, 0), numbers);
  EXPECT_EQ(std::ranges::min(numbers), -3);
  EXPECT_EQ(std::ranges::max(numbers), 3);
}

}  // namespace
}  // namespace bw
