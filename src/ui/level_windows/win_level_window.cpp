/*
 * Shows the result handed to Init, where the start window reads saved progress by itself. Both
 * buttons end in CloseWindow, which tells the callback before the window closes.
 */
#include "ui/level_windows/win_level_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "ui/level_windows/star_fx_controller.h"

namespace bw {

void WinLevelWindow::Bind(Binder& bind) {
  BaseLevelWindow::Bind(bind);
  // The base class presumes the start window, so invitations sent from here need their own origin.
  _inviteOrigin = InviteWindowAnalytics::WinGame;
  bind.Child(_nextButton, "Next");
  bind.Child(_starFx, "Stars");
}

void WinLevelWindow::OnEnable() {
  BaseLevelWindow::OnEnable();
  Listen(_nextButton->OnClick, [this] { CloseWindow(VictoryWindowResult::Close); });
}

void WinLevelWindow::Init(const EndBattleResult& result) {
  // A result without win data shows the defaults of LevelEndData.
  const LevelEndData data = result.levelWinData.value_or(LevelEndData());
  TakeCurrentLevel();
  UserDataHolder::CheckForFirstLevelDone(_season, _level);
  RefreshMiniTop();
  RefreshTexts(LangElement::victoryDialogTitle, data.Points);
  RefreshGoals(true);
  RefreshStarsGraphics(data.Stars);
  RefreshDynamicMinitop();
}

// Called by Init in place of the base version: the stars appear one by one instead of all at once.
void WinLevelWindow::RefreshStarsGraphics(int stars) {
  _starFx->SetStars(stars);
}

// Unlike "Continue", the cross does not lead on to the next level's start window.
void WinLevelWindow::OnCloseButtonPressed() {
  UserDataHolder::Session().PlayerOrderAutoLaunchLevel = false;
  CloseWindow(VictoryWindowResult::Close);
}

void WinLevelWindow::CloseWindow(VictoryWindowResult result) {
  CallOnce(_callback, result);
  OnWindowClose();
}

}  // namespace bw
