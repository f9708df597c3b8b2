/*
 * Fills the window once at start and leads either into the battle or to the purchase of lives. The
 * base class supplies the refresh methods and listens for the friends' scores.
 */
#include "ui/level_windows/level_start_window.h"

#include "analytics/game_analytics.h"
#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "shop/bank/buy_lives_window.h"

namespace bw {

void LevelStartWindow::Bind(Binder& bind) {
  BaseLevelWindow::Bind(bind);
  bind.Child(_playButton, "Play");
}

void LevelStartWindow::OnEnable() {
  BaseLevelWindow::OnEnable();
  Listen(_playButton->OnClick, &LevelStartWindow::OnPlayButtonPressed);
}

void LevelStartWindow::OnStart() {
  TakeCurrentLevel();
  // Asks for fresh scores, while the next line shows what is cached; the base's listener refills
  // the panel when the answer comes.
  AppController::GetInstance().SocialWorker->GetFriendsScore(_season, _level);
  RefreshMiniTop();
  RefreshTexts(LangElement::victoryDialogTitleStart, UserDataHolder::GetScoreForLevel(_season, _level));
  RefreshGoals(false);
  RefreshStarsGraphics(UserDataHolder::GetStarsForLevel(_season, _level));
  RefreshDynamicMinitop();
}

void LevelStartWindow::OnPlayButtonPressed() {
  if (UserDataHolder::GetLives() < 1) {
    // Through its Init, which fills in the price: shown without one, its restore button would have none.
    BuyLivesWindow::Show(BuyLivesReason::Map);
    return OnWindowClose();
  }
  // A second press while the window closes must not start the battle again.
  _playButton->SetInteractable(false);
  OnWindowClose();
  AppController::GetInstance().StartBattle();
  GameAnalytics::LogLevelEvent("start_level");
}

}  // namespace bw
