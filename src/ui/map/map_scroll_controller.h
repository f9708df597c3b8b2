#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "progress/map_positions.h"

namespace bw {

class ActiveLevelIndicator;
class PlayButtonController;
class ScrollView;
class SeasonGUIController;

// The strip of seasons. Season s lies s pitches to the right of the content's origin, but only a few panels
// exist: one that drifts too far out of view is moved to the other end of the row and given another season.
class MapScrollController : public Component {
 public:
  // Builds the strip with that level in the middle of the view.
  void Init(int activeSeasonIndex, int activeLevelIndex,
            const std::function<void(PlayButtonController&)>& onPlayButtonClick);
  // Lets one more season be scrolled into view, and glides to its first level.
  void UnlockNextSeason(const OpenedLevelData& openedLevelData);
  // Walks the pin from the level before the opened one, if that one is on a panel.
  void WalkMarker();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  void FitToWindow();
  void CenterOn(float x);
  void OnScroll();
  void ShowSeason(SeasonGUIController& panel, int season);
  void PlaceClouds();
  void RefreshMarker();
  // In the content; none when no panel shows that season.
  std::optional<Vec2> LevelPosition(int season, int level) const;

  Ref<ScrollView> _scrollRect;
  Ref<ActiveLevelIndicator> _marker;
  std::vector<Ref<SeasonGUIController>> backgrounds;
  std::vector<Ref<Node>> clouds;
  OpenedLevelData _opened;
  Tween _glide;
  Vec2 _windowSize;
  float backgroundsDistance = 0;
};

}  // namespace bw
