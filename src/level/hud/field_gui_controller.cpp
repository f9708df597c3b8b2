/*
 * Ties the level screen's widgets to the task controller. Bind finds the parts, OnEnable
 * subscribes to the buttons and to the move, win and loss events, and Init fills in the level's
 * number and backdrop before it opens the start windows. Move changes pass through OnMovesChanged,
 * which remembers the last count so that it can tell a falling count from a rising one.
 */
#include "level/hud/field_gui_controller.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/hud/task_panel_controller.h"
#include "level/task_controller.h"
#include "level/windows/field_windows_helper.h"
#include "ui/panels/lives_panel_controller.h"
#include "ui/settings/settings_panel_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void FieldGUIController::Bind(Binder& bind) {
  bind.Anywhere(_taskController, "TaskController");
  bind.Anywhere(_backdrop, "Backdrop");
  bind.Own(_windowsHelper);
  bind.Child(_levelNumber, "LevelNumber");
  bind.Child(_stepsText, "MovesLeft");
  bind.Child(_movesAnimator, "Moves");
  bind.Child(_settingsPanel, "SettingsPanel");
  bind.Child(_livesPanel, "Lives");
  bind.Child(_winBanner, "WinBanner");
  bind.Child(_taskPanel, "Goals");
  bind.Child(_skinButton, "Skin");
  bind.Child(_exitButton, "Exit");
  bind.Read(_backdrops, "backdrops");
  bind.Read(_redColor, "warningColor");
  // Init takes the season modulo the number of backdrops, so an empty list would divide by zero.
  if (_backdrops.empty()) bind.Fail("names no backdrops");
}

void FieldGUIController::OnEnable() {
  Listen(_exitButton->OnClick, &FieldGUIController::TryExit);
  // A frame later, when the button's own handler has switched the option.
  Listen(_skinButton->OnClick, [this] { After(0, [this] { RefreshSkin(); }); });
  Listen(_taskController->OnMovesChanged, &FieldGUIController::OnMovesChanged);
  Listen(_taskController->OnLevelWin, [this] { _winBanner->SetActive(true); });
  Listen(_taskController->OnLevelLoose, [this] { _livesPanel->OnLevelLoose(); });
}

void FieldGUIController::Init() {
  const AppController& app = AppController::GetInstance();
  WindowsController::GetInstance().SetWindowPoint({});
  const bool isSideLevel = app.IsSideLevel();
  _levelNumber->SetText(
      ToText(isSideLevel ? app.currentSpecialLevel + 1 : app.GetCurrentReadableLevelNubmer()));
  const auto season = static_cast<size_t>(isSideLevel ? app.currentSpecialSeason : app.currentSeason);
  // Seasons beyond the list start it again: with 4 backdrops, season 5 shows the one at index 1.
  _backdrop->SetPicture(_backdrops[season % _backdrops.size()]);
  _settingsPanel->LaunchHideSettings();
  _windowsHelper->ShowStartWindows();
}

void FieldGUIController::OnMovesChanged(int moves) {
  // The warning plays only when the count falls to FEW_MOVES. Rising to it plays the plain change,
  // and so does a first report, as _shownMoves starts at 0.
  if (moves == TaskController::FEW_MOVES && moves < _shownMoves) {
    PlayFiveMovesLeftAnimation();
  } else {
    _movesAnimator->SetTrigger("changed");
  }
  _shownMoves = moves;
}

void FieldGUIController::PlayFiveMovesLeftAnimation() {
  _movesAnimator->SetTrigger("fiveMovesLeft");
  _stepsText->color = _redColor;
  After(1, [this] { _stepsText->color = Color(); });
}

void FieldGUIController::RefreshSkin() {
  for (Tile* tile : FieldController::Instance()->GetBoard().All<Tile>(ROW_BY_ROW)) tile->RefreshGraphics();
  // Goal pictures are chosen by the tile option, so the panel is filled anew, with the current
  // counts, to look their names up again.
  _taskPanel->Init(_taskController->GetTaskValues());
}

void FieldGUIController::TryExit() {
  _settingsPanel->SettingsIconControl();
  _windowsHelper->ShowExitLevelWindow();
}

}  // namespace bw
