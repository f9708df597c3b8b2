/*
 * Widgets are built from the game's own kit templates, worked with pointer, wheel and keyboard,
 * and checked by their state or by the draw list. Instances go straight onto the stage, so one
 * added later covers an earlier one at the same place. Clicks land in one shared counter, and
 * `owner` holds the subscriptions.
 */
#include <filesystem>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/toggle.h"
#include "support/game_test.h"

namespace bw {
namespace {

class WidgetsTest : public GameTest {
 protected:
  // Members are constructed before this body, so `renderer` comes into being before the engine is
  // started.
  WidgetsTest() { StartEngine(); }

  template <class T>
  T& Add(std::string_view name) {
    return Instantiate<T>(name, GetScene().Stage());
  }

  ScrollView& AddList(int rows) {
    auto& list = Add<ScrollView>("kit/scroll_list");
    // Every row adds to the same counter, so a test sees that some row was clicked but not which.
    // The step afterwards gives the list a frame to lay its rows out.
    for (int i = 0; i < rows; ++i)
      Instantiate<Button>("kit/button", list.Content()).OnClick.Subscribe(&owner, [this] { ++clicks; });
    game->Step();
    return list;
  }

  // Works in world space, so that a list and the content inside it can be compared directly.
  static float TopOf(const Node& node) { return node.ToWorld(node.ResolvedSize() / 2).y; }
  const DrawList& Draw() { return renderer.Build(GetScene().Stage(), {720, 1280}); }

  Tracked owner;
  int clicks = 0;
  Renderer renderer;
};

TEST_F(WidgetsTest, EveryKitTemplateBuildsAndDraws) {
  for (const auto& file : std::filesystem::directory_iterator(GetResources().PathOf("templates/kit"))) {
    // Walks the folder itself, so a template added to the kit is covered without touching this
    // test.
    Instantiate("kit/" + file.path().stem().string(), GetScene().Stage());
  }
  game->Step();
  EXPECT_FALSE(Draw().batches.empty());
}

TEST_F(WidgetsTest, ADisabledButtonSwallowsThePress) {
  Add<Button>("kit/button").OnClick.Subscribe(&owner, [this] { ++clicks; });
  auto& cover = Add<Toggle>("kit/toggle");
  // A toggle that cannot be used still takes the press. Neither it nor the button beneath reacts,
  // which keeps `clicks` at 0.
  cover.SetInteractable(false);
  game->TapAt({});
  EXPECT_FALSE(cover.IsOn());
  cover.SetInteractable(true);
  game->TapAt({});
  EXPECT_TRUE(cover.IsOn());
  EXPECT_FALSE(cover.GetNode().Find("Off")->IsActive());
  EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, AListTellsADragFromAClickAndCoastsToAStop) {
  ScrollView& list = AddList(60);
  game->TapAt({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.Progress(), 0);

  // Starts on a row, but the movement turns it into a scroll, so the click count stays at 1.
  game->Drag({0, 0}, {0, 400});
  const float released = list.Progress();
  game->Wait(4);
  const float rested = list.Progress();
  game->Wait(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(released, 0);
  EXPECT_GT(rested, released * 1.5f);
  // Compared exactly: coasting has to come to a real stop and not creep on by ever smaller
  // amounts.
  EXPECT_EQ(list.Progress(), rested);
}

TEST_F(WidgetsTest, AListSpringsBackAndKeepsItsTopAsItGrows) {
  ScrollView& list = AddList(2);
  const float top = TopOf(list.GetNode());
  // Pulls the content down past its resting place, from where it must return by itself.
  game->Drag({0, 300}, {0, -300});
  EXPECT_LT(TopOf(list.Content()), top - 20);
  game->Wait(2);
  EXPECT_NEAR(TopOf(list.Content()), top, 0.1f);

  // Growth has to go downwards only. Content that grew about its middle would push its top up by
  // half the added height.
  for (int i = 0; i < 10; ++i) Instantiate("kit/row", list.Content());
  game->Step();
  EXPECT_NEAR(TopOf(list.Content()), top, 0.1f);
  GetInput().Wheel(-100);
  game->Wait(2);
  EXPECT_NEAR(list.Progress(), 1, 0.001f);
}

TEST_F(WidgetsTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
  auto& field = Add<TextInput>("kit/text_field");
  std::vector<std::string> ended;
  field.OnEndEdit.Subscribe(&owner, [&](const std::string& text) { ended.push_back(text); });
  // Nothing has the keyboard yet, so this text is lost.
  game->Type("early");
  game->TapAt({});
  // The tab is left out, and Backspace removes a whole Cyrillic letter, not one of its two bytes,
  // which turns "Ёжик" into "Ёжи".
  game->Type("Ёж\tик");
  game->Key("Backspace");
  EXPECT_FALSE(field.GetNode().Find("Placeholder")->IsActive());
  // A tap elsewhere ends the edit. "late" and Return then find no field, so the end is reported
  // once.
  game->TapAt({0, 900});
  game->Type("late");
  game->Key("Return");
  EXPECT_EQ(ended, std::vector<std::string>{"Ёжи"});
  EXPECT_EQ(field.GetText(), "Ёжи");
}

TEST_F(WidgetsTest, OnlyADraggableSliderFollowsThePointer) {
  auto& slider = Add<Slider>("kit/slider");
  // Lies over the slider, yet lets the pointer through to it and stays at 0 itself.
  auto& bar = Add<Slider>("kit/progress_bar");
  game->TapAt({});
  EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
  // Goes past the slider's end, where the value stops at exactly 1.
  game->Drag({}, {700, 0});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(bar.Value(), 0);
}

TEST_F(WidgetsTest, DrawingFollowsOrderAlphaAndMasks) {
  Node& group = GetScene().Stage().AddChild("Group");
  group.size = {400, 400};
  group.mask = true;
  group.alpha = 0.5f;
  const auto add = [&group](std::string_view picture, float x, int order) {
    Node& node = group.AddChild("Picture");
    node.AddComponent<Image>().SetPicture(picture);
    node.position.x = x;
    node.SetOrder(order);
  };
  add("coin", 0, 1);
  add("heart", 200, 0);
  // The mask reaches 200 from the centre, so this picture falls outside and makes no batch. That
  // leaves two, with "heart" first because its order is lower, though it was added after "coin".
  add("star", 600, 0);

  const DrawList& frame = Draw();
  ASSERT_EQ(frame.batches.size(), 2u);
  EXPECT_EQ(frame.batches[0].picture->name, "heart");
  // The clip's right edge in pixels: the screen's middle, 360, plus half the mask, 200, scaled
  // from a stage 1560 wide to 720 pixels, about 452.3.
  EXPECT_NEAR(frame.batches[0].clip.max.x, 360 + 200 * 720 / 1560.0f, 0.1f);
  EXPECT_EQ(frame.vertices[0].color.a, 0.5f);
}

TEST_F(WidgetsTest, ParticlesAgeWhileNothingIsDrawn) {
  Node& sheet = Instantiate("gallery/widgets", GetScene().Stage());
  auto& particles = *sheet.FindComponent<ParticleSystem>();
  // Taken out of the sheet before that is hidden, so the particles are the only thing left to
  // draw.
  particles.GetNode().SetParent(GetScene().Stage());
  particles.GetNode().position = {};
  sheet.SetActive(false);
  particles.Stop();
  particles.Emit(7);
  game->Wait(2);
  particles.Emit(3);
  game->Wait(0.2f);
  // The first seven must have died although no frame was drawn meanwhile. The three new ones have
  // four vertices each, 12 in all.
  EXPECT_EQ(Draw().vertices.size(), 3u * 4);
}

}  // namespace
}  // namespace bw
