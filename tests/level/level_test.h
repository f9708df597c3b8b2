/*
 * Gives the level tests one shared board, a record of wins and losses, and short ways to press
 * buttons and look at the screen. StartWith builds the board and hands it to StartCounting, which
 * starts the level before it resets the record.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "support/field_test.h"
#include "ui/windows/windows_controller.h"

namespace bw {

// A quiet field on which PassMove matches three yellow chips, with a count of the results that were recorded.
class LevelTest : public FieldTest, public Tracked {
 protected:
  using Windows = std::vector<WindowType>;

  void StartWith(TaskController::Goals goals, int moves = 20) {
    SeasonLevel level = SketchLevel(R"(. . . . . .
                                       . . . . . .
                                       . . . . . .
                                       . . . . . .
                                       . . . . . .)");
    level.tasks = std::move(goals);
    level.terms = {.gold = 20000, .silver = 4000, .bronze = 1000, .moves = moves};
    StartCounting(level);
  }

  // Starts the level and counts its results from here on.
  void StartCounting(const SeasonLevel& level) {
    Start(level);
    wins.clear();
    losses = 0;
    // The event outlives a level, so a second start in one test would otherwise subscribe twice
    // and record each win twice.
    UserDataHolder::OnLevelWon.Unsubscribe(this);
    UserDataHolder::OnLevelWon.Subscribe(
        this, [this](const auto& result) { wins.push_back(*result.levelWinData); });
    Tasks().OnLevelLoose.Subscribe(this, [this] { ++losses; });
  }

  // Leaves 0.4 seconds before and after the tap; a test that must act at once uses game->Tap.
  void Press(std::string_view name) {
    game->Wait(0.4f);
    game->Tap(name);
    game->Wait(0.4f);
  }

  void AskToLeave() {
    Press("Settings");
    Press("Exit");
  }

  void Leave() {
    AskToLeave();
    Press("Quit");
  }

  bool Shows(std::string_view text) const { return std::ranges::count(game->Texts(), text) > 0; }
  static Windows OpenWindows() { return WindowsController::GetInstance().OpenWindowTypes(); }
  // Dereferences what the stage finds, so the path has to exist; where a node may be absent, use
  // Node::Find and check the pointer.
  static Node& Find(std::string_view path) { return *GetScene().Stage().Find(path); }

  std::vector<LevelEndData> wins;
  int losses = 0;
};

}  // namespace bw
