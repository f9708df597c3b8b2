#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "harness/controls.h"
#include "harness/level_control.h"
#include "harness/shortcuts.h"
#include "harness/window_samples.h"
#include "support/game_test.h"
#include "ui/windows/base_window.h"

namespace bw {
namespace {

constexpr int LEVELS_PASSED = 30;
// The royal rumble's prizes fly over the field, and the window closes when they have landed.
constexpr WindowType CLOSES_BY_ITSELF = WindowType::RoyalRumbleReward;
// Only a look, for the gallery: the upload's waiting view, which the game reaches by "Accept", pressed in the
// first sample.
const std::pair<WindowType, int> LOOK_ONLY{WindowType::SendLog, 1};

// Every sample of one kind of window, opened on the map of a player well along: each of its buttons is
// pressed in a window of its own, whatever that leads to must let the player back to the map, and the window
// closes with "Close" or, where it asks a question, with its answer.
class EveryWindow : public GameTest, public testing::WithParamInterface<WindowType> {
 protected:
  void SetUp() override {
    options.fps = 20;
    StartGame();
    BackToTheMap();
  }

  // Where the window is opened: the map of a player well along, or a level for a window that works on the
  // field.
  void BackToTheMap() {
    if (game->GetEngine().quitRequested) StartGame();
    SkipLevels(LEVELS_PASSED);
    OpenScreen(*game, "map");
    WalkToTheMap(*game);
    if (GetParam() == WindowType::RoyalRumbleReward) StartLevel(*game, LEVELS_PASSED + 1);
  }

  // Opens the sample, and answers the buttons of the window on top once it stands, in the order in which
  // they are drawn.
  std::vector<Node*> Open(int sample) {
    WindowSamples().Open(GetParam(), sample);
    game->Step();
    EXPECT_TRUE(IsOpen(GetParam()));
    game->Settle();
    std::vector<Node*> buttons = PressableControls();
    const BaseWindow* top = WindowsController::GetInstance().TopWindow();
    std::erase_if(buttons, [top](const Node* node) { return !top || !node->IsWithin(top->GetNode()); });
    return buttons;
  }

  static std::vector<std::string> NamesOf(const std::vector<Node*>& nodes) {
    std::vector<std::string> names;
    for (const Node* node : nodes) names.push_back(node->Name());
    return names;
  }

  // The button that was the `index`th of `names` when the window first opened: some windows put the chosen
  // one first.
  static Node* Find(const std::vector<Node*>& buttons, const std::vector<std::string>& names, size_t index) {
    const auto same = [&](const std::string& name) { return name == names[index]; };
    auto occurrence = std::count_if(names.begin(), names.begin() + static_cast<long>(index), same);
    for (Node* button : buttons) {
      if (same(button->Name()) && occurrence-- == 0) return button;
    }
    return nullptr;
  }

  bool IsOpen(WindowType type) const {
    return std::ranges::count(WindowsController::GetInstance().OpenWindowTypes(), type) > 0;
  }
};

TEST_P(EveryWindow, OpensHasEveryButtonPressedAndCloses) {
  const WindowType type = GetParam();
  for (int sample = 0; sample < WindowSamples().Count(type); ++sample) {
    SCOPED_TRACE(Format("sample {0}", sample));
    if (std::pair(type, sample) == LOOK_ONLY) continue;
    const std::vector<std::string> names = NamesOf(Open(sample));
    EXPECT_EQ(names.empty(), type == CLOSES_BY_ITSELF);
    WalkToTheMap(*game);
    EXPECT_FALSE(IsOpen(type));
    BackToTheMap();

    for (size_t press = 0; press < names.size(); ++press) {
      SCOPED_TRACE(Format("pressing {0}, button {1} of {2}", names[press], press + 1, names.size()));
      Node* button = Find(Open(sample), names, press);
      ASSERT_NE(button, nullptr) << "missing from " << Join(NamesOf(Open(sample)), ", ");
      game->TapAt(button->ToWorld({}));
      game->Settle();
      EXPECT_THAT(game->Errors(), testing::IsEmpty());
      game->ClearErrors();
      // Quitting is the way out that the quit window offers.
      if (!game->GetEngine().quitRequested) ASSERT_NO_THROW(WalkToTheMap(*game));
      BackToTheMap();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::ValuesIn([] {
                           std::vector<WindowType> kinds;
                           for (const auto& kind : MembersOf<WindowType>()) kinds.push_back(kind.value);
                           return kinds;
                         }()),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace bw
