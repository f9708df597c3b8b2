/*
 * Shows an endless row of seasons with a few panels, which are moved and refilled as the strip
 * scrolls. The content's x is the negated position at the centre of the view, and season n sits at
 * n times the panel distance. Init places the panels, and each later movement goes through
 * OnScroll, which limits x, reuses panels that have drifted too far and lays the clouds.
 * FitToWindow sets the view size those limits depend on, so it must run first.
 */
#include "ui/map/map_scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/scroll_view.h"
#include "progress/user_data_holder.h"
#include "ui/map/active_level_indicator.h"
#include "ui/map/season_gui_controller.h"

namespace bw {
namespace {

// How far a panel may drift beyond its half of the row, so that a wavering finger rebuilds nothing.
constexpr float TRESHOLD = 100;
constexpr float GLIDE_SECONDS = 1.2f;

}  // namespace

void MapScrollController::Bind(Binder& bind) {
  // A map without its scroll view fails to build, with the engine's error naming what is missing.
  bind.Own(_scrollRect);
  bind.Child(_marker, "Marker");
  bind.Children(backgrounds, "Season");
  bind.Children(clouds, "Cloud");
  if (backgrounds.size() < 3) bind.Fail("the map needs at least three seasons");
  // Measured from the scene's layout before ShowSeason starts moving the panels.
  backgroundsDistance = backgrounds[1]->GetNode().position.x - backgrounds[0]->GetNode().position.x;
}

void MapScrollController::OnEnable() {
  Listen(_scrollRect->OnScroll, &MapScrollController::OnScroll);
  Listen(GetInput().OnPress, [this](Node* pressed) {
    // A press on the map stops the glide, which would otherwise pull against the finger.
    if (pressed && pressed->IsWithin(GetNode())) _glide.Kill();
  });
}

void MapScrollController::Init(int activeSeasonIndex, int activeLevelIndex,
                               const std::function<void(PlayButtonController&)>& onPlayButtonClick) {
  _opened = UserDataHolder::GetOpenedLevel();
  const int season = std::clamp(activeSeasonIndex, 0, _opened.OpenedSeason);
  const int level = std::clamp(activeLevelIndex, 0, GameConstants::MAX_LEVEL_IN_SEASON - 1);
  // Starts at a multiple of the panel count, so the wanted season is among those shown and the
  // position read at the end exists. With three panels, season 4 gives 3, 4 and 5.
  for (int next = season - season % static_cast<int>(backgrounds.size()); const auto& panel : backgrounds) {
    panel->SetOnPlayButtonClick(onPlayButtonClick);
    ShowSeason(*panel, next++);
  }
  FitToWindow();
  CenterOn(LevelPosition(season, level)->x);
}

void MapScrollController::UnlockNextSeason(const OpenedLevelData& openedLevelData) {
  _opened = openedLevelData;
  // Each panel keeps its season but is filled again, so that its buttons follow the new progress.
  for (const auto& panel : backgrounds) ShowSeason(*panel, panel->SeasonIndex());
  const auto target = LevelPosition(_opened.OpenedSeason, _opened.OpenedLevel);
  if (!target) return;
  WalkMarker();
  // Each step passes through CenterOn, so panels are reused along the way and the limits hold.
  _glide =
      Tween::Number(*this, -_scrollRect->Content().position.x, target->x, GLIDE_SECONDS, [this](float x) {
        CenterOn(x);
      }).SetEase(Easing::InOutSine);
}

void MapScrollController::WalkMarker() {
  constexpr int LEVELS = GameConstants::MAX_LEVEL_IN_SEASON;
  // Counting levels across seasons makes the step back from a season's level 0 land on the last
  // level of the season before. The very first level has none before it.
  const int previous = _opened.OpenedSeason * LEVELS + _opened.OpenedLevel - 1;
  if (previous < 0) return;
  const auto from = LevelPosition(previous / LEVELS, previous % LEVELS);
  const auto to = LevelPosition(_opened.OpenedSeason, _opened.OpenedLevel);
  if (!from || !to) return;
  _marker->GetNode().position = *from;
  _marker->StartMove(*to);
  RefreshMarker();
}

// The window can be resized and a downloaded background can move the buttons at any time.
void MapScrollController::OnUpdate() {
  if (_windowSize != GetNode().Parent()->ResolvedSize()) {
    FitToWindow();
    OnScroll();
  }
  if (const auto place = LevelPosition(_opened.OpenedSeason, _opened.OpenedLevel)) {
    // A marker on the move is left to finish its walk.
    if (!_marker->GetMovingState()) _marker->GetNode().position = *place;
  }
}

// The landscape fills the window's height, unless the window is wider than the row is sure to cover.
void MapScrollController::FitToWindow() {
  Node& view = GetNode();
  _windowSize = view.Parent()->ResolvedSize();
  // The worst case is a panel that has drifted to half the row plus the threshold. With three
  // panels 1000 apart that is 1600, so the row reaches only 900 to the other side, and the view
  // may be 1800 wide: 2000 less 200.
  const float widest = backgroundsDistance * static_cast<float>(backgrounds.size() - 1) - 2 * TRESHOLD;
  const float scale = std::max(_windowSize.y / backgrounds[0]->GetNode().size.y, _windowSize.x / widest);
  view.SetScale(scale);
  view.size = _windowSize / scale;
}

void MapScrollController::CenterOn(float x) {
  _scrollRect->Content().position.x = -x;
  OnScroll();
}

void MapScrollController::OnScroll() {
  // In a window wider than the opened seasons, the first one's left edge wins.
  const float maxValue = (backgroundsDistance - GetNode().size.x) / 2;
  // With seasons 1000 wide, a view of 600 and season 2 opened, x runs from 200 down to -2200. A
  // view of 1400 with season 0 opened would give a lower limit of 200 above an upper one of -200;
  // the minimum makes both -200, as clamp needs them in order.
  const float minValue =
      std::min(-maxValue - backgroundsDistance * static_cast<float>(_opened.OpenedSeason), maxValue);
  float& x = _scrollRect->Content().position.x;
  x = std::clamp(x, minValue, maxValue);

  const int count = static_cast<int>(backgrounds.size());
  const float row = backgroundsDistance * static_cast<float>(count);
  for (const auto& panel : backgrounds) {
    const float drift = x + panel->GetNode().position.x;
    if (std::abs(drift) <= row / 2 + TRESHOLD) continue;
    // Rounding moves a panel by whole rows, however long the jump. With three panels 1000 apart
    // and x at -1700, season 0 has drifted past 1600 and becomes season 3. At x of 0, season 2
    // becomes -1, so a panel can hold a season before the first.
    ShowSeason(*panel, panel->SeasonIndex() - count * RoundToInt(drift / row));
  }
  PlaceClouds();
}

void MapScrollController::ShowSeason(SeasonGUIController& panel, int season) {
  panel.GetNode().position.x = backgroundsDistance * static_cast<float>(season);
  panel.SetSeasonIndex(season, _opened);
  RefreshMarker();
}

// One on each join of the row, both ends included.
void MapScrollController::PlaceClouds() {
  // The panels change order as they are reused, so the leftmost has to be looked up.
  const auto& first =
      std::ranges::min(backgrounds, {}, [](const auto& panel) { return panel->SeasonIndex(); });
  float x = first->GetNode().position.x - backgroundsDistance / 2;
  for (const auto& cloud : clouds) {
    cloud->position.x = x;
    x += backgroundsDistance;
  }
}

void MapScrollController::RefreshMarker() {
  const int number = AppController::GetReadableLevelNumber(_opened.OpenedSeason, _opened.OpenedLevel);
  _marker->SetLevelNumber(Format(LangManager::GetText(LangElement::level_template), number));
  // The marker is hidden while no panel holds the opened season.
  _marker->SetActive(LevelPosition(_opened.OpenedSeason, _opened.OpenedLevel).has_value());
}

// The result is in the strip's own coordinates, and is empty when no panel currently shows the
// season.
std::optional<Vec2> MapScrollController::LevelPosition(int season, int level) const {
  for (const auto& panel : backgrounds) {
    if (panel->SeasonIndex() == season) return panel->GetNode().position + panel->LevelPosition(level);
  }
  return std::nullopt;
}

}  // namespace bw
