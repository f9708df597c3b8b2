/*
 * Shows the score, stars and goals of a won side level, and passes the player's choice to the
 * callback. The next button and the close button both end in Answer.
 */
#include "events/side_levels/side_levels_win_window.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"

namespace bw {

void SideLevelsWinWindow::Bind(Binder& bind) {
  SideLevelWindow::Bind(bind);
  bind.Child(_scoreText, "Score");
  bind.Child(_nextButton, "Next");
}

void SideLevelsWinWindow::OnEnable() {
  SideLevelWindow::OnEnable();
  Listen(_nextButton->OnClick, [this] { Answer(VictoryWindowResult::Next); });
}

void SideLevelsWinWindow::Init(const EndBattleResult& result) {
  // Throws if the result carries no win data, so Init may be called only after a win.
  const LevelEndData& win = result.levelWinData.value();
  ShowLevel(LangElement::victoryDialogTitle, win.Season, win.LevelNumber, win.Stars);
  _scoreText->SetText(Format(LangManager::GetText(LangElement::ulw_score), win.Points));
}

void SideLevelsWinWindow::OnButtonClosePressed() {
  UserDataHolder::Session().PlayerOrderAutoLaunchLevel = false;
  Answer(VictoryWindowResult::Close);
}

void SideLevelsWinWindow::Answer(VictoryWindowResult result) {
  // The choice is handed over before the window is closed.
  CallOnce(_callback, result);
  OnWindowClose();
}

}  // namespace bw
