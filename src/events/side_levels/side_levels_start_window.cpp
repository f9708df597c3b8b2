/*
 * Shows the goals of the next side level, and starts it as a level of the special season. OnStart
 * stores the level's index and the play button uses that same index, so the level begun is the one
 * that was shown.
 */
#include "events/side_levels/side_levels_start_window.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "events/side_levels/side_levels_controller.h"
#include "progress/user_data_holder.h"
#include "shop/bank/buy_lives_window.h"

namespace bw {

void SideLevelsStartWindow::Bind(Binder& bind) {
  SideLevelWindow::Bind(bind);
  bind.Child(_playButton, "Play");
  bind.Child(_closeArea, "CloseArea");
}

void SideLevelsStartWindow::OnEnable() {
  SideLevelWindow::OnEnable();
  Listen(_playButton->OnClick, &SideLevelsStartWindow::OnPlayButtonPressed);
  Listen(_closeArea->OnClick, &SideLevelsStartWindow::OnWindowClose);
}

void SideLevelsStartWindow::OnStart() {
  _levelIndex = SideLevelsController::Instance().GetEventProgress();
  ShowLevel(LangElement::victoryDialogTitleStart, SideLevelsController::SEASON_INDEX, _levelIndex, 0);
}

void SideLevelsStartWindow::OnPlayButtonPressed() {
  // Without lives the offer to buy some replaces this window, and the special season and level
  // stay untouched.
  if (UserDataHolder::GetLives() <= 0) {
    BuyLivesWindow::Show(BuyLivesReason::Map);
    return OnWindowClose();
  }
  AppController& app = AppController::GetInstance();
  // Season and level must both be in place before StartBattle is called.
  app.currentSpecialSeason = SideLevelsController::SEASON_INDEX;
  app.currentSpecialLevel = _levelIndex;
  // Turned off first, so that a second press cannot start the battle again.
  _playButton->SetInteractable(false);
  app.StartBattle();
}

}  // namespace bw
