/*
 * Fills a map panel in two steps. SetSeasonIndex sets up the buttons at once and starts loading
 * the season's background; UpdateView puts in the picture and the button positions when the helper
 * announces them. Those announcements are not addressed to one panel, so UpdateView drops the ones
 * for another season. Until a matching one arrives, the previous picture and positions stay.
 */
#include "ui/map/season_gui_controller.h"

#include <algorithm>

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "ui/map/background_helper.h"
#include "ui/map/play_button_controller.h"

namespace bw {

void SeasonGUIController::Bind(Binder& bind) {
  bind.Child(background, "Background");
  bind.Children(levelButtons, "Level");
}

void SeasonGUIController::OnEnable() {
  BackgroundHelper& helper = *BackgroundHelper::Instance;
  Listen(helper.OnBackgroundDummyDisplay, &SeasonGUIController::UpdateView);
  Listen(helper.OnBackgroundLoaded,
         [this](const MapBackInfoPtr& info, int season, BackgroundLoadSource) { UpdateView(info, season); });
}

void SeasonGUIController::SetSeasonIndex(int index, const OpenedLevelData& opened) {
  seasonIndex = index;
  // The buttons and the loading use the clamped season, while seasonIndex keeps the index as
  // given. With 10 seasons, index 10 gives the buttons of season 9, yet SeasonIndex still returns
  // 10.
  const int season = std::clamp(index, 0, AppController::GetSeasonsCount() - 1);
  for (int level = 0; const auto& button : levelButtons) {
    // A button's level is its place in the bound list, counted from 0.
    button->SetLevelNumber(season, level++);
    button->SetLevelActive(opened);
  }
  // A fling across the map must not download every season on the way.
  _loading.Stop();
  _loading = StartRoutine(BackgroundHelper::Instance->LoadBackground(season));
}

void SeasonGUIController::SetOnPlayButtonClick(const std::function<void(PlayButtonController&)>& handler) {
  for (const auto& button : levelButtons) button->onClick.Subscribe(this, handler);
}

Vec2 SeasonGUIController::LevelPosition(int level) const {
  // The position is the one last set by UpdateView, so it can change once the season's info
  // arrives. A level without a button makes at() throw.
  return levelButtons.at(level)->GetNode().position;
}

void SeasonGUIController::UpdateView(const MapBackInfoPtr& info, int season) {
  if (!info || season != seasonIndex) return;
  _shown = info;
  background->SetPicture(info->Back);
  // With fewer coordinates than buttons the remaining buttons stay where they were; surplus
  // coordinates are ignored.
  for (size_t i = 0; i < std::min(info->LevelCoords.size(), levelButtons.size()); ++i) {
    levelButtons[i]->GetNode().position = info->LevelCoords[i];
  }
}

}  // namespace bw
