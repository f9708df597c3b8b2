/*
 * Checks small interface components on a template of prepared nodes, in a running engine without
 * the game's own screens. The fixture loads the template onto the stage once for each test, and
 * the tests find their nodes by path.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "support/game_test.h"
#include "ui/helpers/canvas_mesh.h"
#include "ui/helpers/progress_bar_delimeters_helper.h"
#include "ui/helpers/toggle_wrapper.h"

namespace bw {
namespace {

class InterfaceHelpers : public GameTest {
 protected:
  InterfaceHelpers() {
    // Only one link has an address, which the last test needs for its hidden node. The settings
    // must be in place before the engine starts.
    options.settings = Json::Parse(R"({"links": {"termsOfService": "https://farm.example/terms"}})");
    StartEngine();
    Instantiate("../../tests/fixtures/templates/helpers", GetScene().Stage());
    game->Step();
  }

  static Node& At(std::string_view path) { return *GetScene().Stage().Find(path); }
};

TEST_F(InterfaceHelpers, TheChosenTabComesInFrontOfTheOtherTabsOnly) {
  EXPECT_EQ(At("First").SiblingIndex(), 1);
  auto& second = At("Second").RequireComponent<ToggleWrapper>();
  second.SetOn(true);
  At("First").RequireComponent<ToggleWrapper>().SetOn(false);
  // Second now has the index that First held at the start.
  EXPECT_EQ(At("Second").SiblingIndex(), 1);
}

TEST_F(InterfaceHelpers, MarksAreSpreadAndALoneOneGoesToTheStart) {
  for (const char* bar : {"Bar", "LoneBar"})
    At(bar).RequireComponent<ProgressBarDelimetersHelper>().PlaceDelimeters();
  EXPECT_FLOAT_EQ(At("Bar").Children()[3]->position.x, 100);
  EXPECT_FLOAT_EQ(At("LoneBar/Mark").position.x, -100);
}

TEST_F(InterfaceHelpers, AMeshIsStretchedOverItsNode) {
  const auto& mesh = At("Mesh").RequireComponent<CanvasMesh>();
  // Together the two points show the mapping: mesh x from 1 to 3 covers -100 to 100, and y from 1
  // to 5 covers -50 to 50.
  EXPECT_EQ(mesh.TransformVertex({3, 1}), (Vec2{100, -50}));
  EXPECT_EQ(mesh.InverseTransformVertex({-100, 50}), (Vec2{1, 5}));
}

// The waits add up: at 0.9 seconds nothing has happened, at 1.5 the shine is halfway and the brief
// node is gone, and at 3.5 the shine is back at 0.
TEST_F(InterfaceHelpers, TheShineAndTheSelfDestroyerKeepTheirTimes) {
  const auto shineAfter = [&](float seconds) {
    game->Wait(seconds);
    At("Shiny").PrepareDraw();
    return At("Shiny").RequireComponent<Image>().shine;
  };
  // The reference turns false once its node is destroyed, so it can be asked safely afterwards.
  const Ref<Node> brief = &At("Brief");
  EXPECT_EQ(shineAfter(0.9f), 0);
  EXPECT_TRUE(brief);
  EXPECT_NEAR(shineAfter(0.6f), 0.5f, 0.03f);
  EXPECT_FALSE(brief);
  EXPECT_EQ(shineAfter(2), 0);
}

TEST_F(InterfaceHelpers, ALinkOpensItsPageOrHidesWithoutOne) {
  game->Tap("Link");
  EXPECT_THAT(game->GetVirtualDevice().openedLinks, testing::ElementsAre("https://farm.example/terms"));
  EXPECT_FALSE(At("DeadLink").IsActive());
}

}  // namespace
}  // namespace bw
