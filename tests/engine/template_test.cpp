/*
 * Templates are built into live nodes here, first to check inheritance and fault messages, then to
 * drive an animator. Build takes a fixture by name and puts it on the stage. The animator tests
 * move time on with Step and Wait and read both the events collected in `calls` and the position
 * of the animated "Part" node.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/probe.h"
#include "engine/resources/resources.h"
#include "engine/widgets/text.h"
#include "platform/files.h"

namespace bw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Node& Build(std::string_view fixture) {
  // Template names are relative to the game's templates folder, so the path first climbs out of it
  // to reach the fixtures.
  return Instantiate(Format("../../tests/fixtures/templates/{0}", fixture), GetScene().Stage());
}

class TemplateTest : public EngineTest {};

TEST_F(TemplateTest, BuildsOnAnotherTemplate) {
  const Node& node = Build("derived");
  EXPECT_EQ(node.size, (Vec2{300, 100}));
  ASSERT_EQ(node.Children().size(), 4u);
  EXPECT_EQ(node.Children()[3]->position, (Vec2{105, 0}));
  const Text& label = node.Find("Label")->RequireComponent<Text>();
  EXPECT_EQ(label.GetText(), "new");
  EXPECT_EQ(label.fontSize, 33);
}

TEST_F(TemplateTest, AFaultNamesTheFileAndLeavesNothingBehind) {
  // Each fixture is paired with a word its message must hold besides the file's own name.
  const std::pair<const char*, const char*> faults[] = {
      {"missing_child", "Film"}, {"unknown_key", "postion"}, {"own_base", "itself"}};
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Build(fault.first); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr(fault.first), HasSubstr(fault.second))));
  }
  // Nodes made before the fault was met must be gone too.
  EXPECT_TRUE(GetScene().Stage().Children().empty());
}

TEST_F(TemplateTest, EveryTemplateOfTheGameCanBeRead) {
  for (const std::string& file : Files::ListTree(GetResources().PathOf("templates"))) {
    // Blueprints are named without the extension. This reads them but builds no nodes.
    EXPECT_NO_THROW(GetResources().GetBlueprint(file.substr(0, file.rfind('.'))));
  }
}

class AnimatorTest : public EngineTest {
 protected:
  // The members below are initialised before this body runs, so `animator` is already bound. Name
  // and argument are joined without a gap.
  AnimatorTest() {
    animator.OnEvent.Subscribe(&animator, [this](std::string_view name, std::string_view argument) {
      calls.push_back(Format("{0}{1}", name, argument));
    });
  }

  Animator& animator = Build("animated").RequireComponent<Animator>();
  // Must stay declared after `animator`, from which it is initialised.
  Node& part = *animator.GetNode().Find("Part");
};

TEST_F(AnimatorTest, OneLongFrameFiresEveryEventInOrderAcrossStates) {
  animator.SetTrigger("damage");
  game->Step();
  // Events of the state being left come before those of the next one, and an event that recurs
  // within the frame is reported each time.
  EXPECT_THAT(calls, ElementsAre("begin", "hit1", "end", "tick", "tick"));
  EXPECT_EQ(animator.CurrentState(), "ticking");
  EXPECT_EQ(part.position.x, 10) << "the state that was left has put its node back";
}

TEST_F(AnimatorTest, KeepsWhatWasSetWhileHidden) {
  animator.SetActive(false);
  animator.SetInteger("mood", 2);
  // No time passes for a hidden animator. Half a second after it returns the part is halfway from
  // 10 to 110, at 60, so the five seconds left no trace.
  game->Wait(5);
  animator.SetActive(true);
  game->Wait(0.5f);
  EXPECT_NEAR(part.position.x, 60, 0.01);
  game->Wait(1);
  EXPECT_THAT(calls, ElementsAre("arrived"));
  EXPECT_EQ(part.position.x, 110);
}

TEST_F(AnimatorTest, AReplayRestartsAndEveryCallerIsCalledBackOnce) {
  animator.Play("slide", [this] { calls.emplace_back("first"); });
  game->Wait(0.8f);
  // The cut-off run still calls its caller back but never fires "arrived". That comes once, from
  // the replay, just before the second callback.
  animator.Play("slide", [this] { calls.emplace_back("second"); });
  game->Wait(0.8f);
  EXPECT_THAT(calls, ElementsAre("first"));
  game->Wait(2);
  EXPECT_THAT(calls, ElementsAre("first", "arrived", "second"));
}

}  // namespace
}  // namespace bw
