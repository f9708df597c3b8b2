#include "ui/level_windows/base_level_window.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "level/hud/task_panel_controller.h"
#include "level_data/season_level.h"

namespace bw {

void BaseLevelWindow::Bind(Binder& bind) {
  bind.Children(_stars, "Star");
  bind.Child(_header, "Header");
  bind.Child(_scoreText, "Score");
  bind.Child(_goals, "Goals");
  bind.Child(_closeButton, "Close");
}

void BaseLevelWindow::OnEnable() {
  Listen(_closeButton->OnClick, &BaseLevelWindow::OnCloseButtonPressed);
}

void BaseLevelWindow::TakeCurrentLevel() {
  _season = AppController::GetInstance().currentSeason;
  _level = AppController::GetInstance().currentLevel;
}

void BaseLevelWindow::RefreshTexts(LangElement header, int score) {
  _header->SetText(
      Format(LangManager::GetText(header), AppController::GetReadableLevelNumber(_season, _level)));
  _scoreText->SetText(Format(LangManager::GetText(LangElement::ulw_score), score));
}

void BaseLevelWindow::RefreshGoals(bool reached) {
  OrderedMap<TaskType, int> shown;
  if (const auto level = AppController::GetInstance().LoadLevel(_season, _level)) {
    for (const auto& [type, count] : level->tasks) {
      if (count >= 1) shown.Set(type, reached ? 0 : count);
    }
  }
  _goals->Init(shown);
}

void BaseLevelWindow::RefreshStarsGraphics(int stars) {
  for (int i = 0; const auto& star : _stars) star->SetActive(i++ < stars);
}

}  // namespace bw
