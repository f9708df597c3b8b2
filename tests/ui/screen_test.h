/*
 * Gives the UI tests a shared base for starting on the map, pressing controls and reading nodes,
 * texts and open windows from the running scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/text.h"
#include "harness/shortcuts.h"
#include "progress/user_data_holder.h"
#include "support/game_test.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// A test that works the menu, the map and the collection as a player does.
class ScreenTest : public GameTest {
 protected:
  void StartOnMap(int levelsPassed) {
    StartGame();
    SkipLevels(levelsPassed);
    OpenScreen(*game, "map");
  }

  // Settling lets the effects of the tap play out, so a test that looks at a moment in between
  // uses Tap and Wait instead.
  void Press(std::string_view control) {
    game->Tap(control);
    game->Settle();
  }

  static Node& NodeAt(std::string_view path) {
    Node* node = GetScene().Stage().Find(path);
    // A wrong or renamed path fails the test by name instead of through a null pointer.
    if (!node) throw std::runtime_error(std::string(path) + " is missing");
    return *node;
  }
  static std::string TextOf(std::string_view path) { return NodeAt(path).RequireComponent<Text>().GetText(); }
  static std::vector<WindowType> Windows() { return WindowsController::GetInstance().OpenWindowTypes(); }
};

}  // namespace bw
