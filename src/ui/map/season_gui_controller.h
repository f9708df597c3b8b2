#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "progress/map_positions.h"
#include "ui/map/map_back_info.h"

namespace bw {

class Image;
class PlayButtonController;

// One panel of the map: a season's background with its twenty level buttons.
class SeasonGUIController : public Component {
 public:
  int SeasonIndex() const { return seasonIndex; }
  // Rebuilds the panel. Beyond either end of the map it shows the buttons of the nearest season.
  void SetSeasonIndex(int index, const OpenedLevelData& opened);
  void SetOnPlayButtonClick(const std::function<void(PlayButtonController&)>& handler);
  // From the panel's centre.
  Vec2 LevelPosition(int level) const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void UpdateView(const MapBackInfoPtr& info, int season);

  Ref<Image> background;
  std::vector<Ref<PlayButtonController>> levelButtons;
  // Keeps a downloaded bundle in memory.
  MapBackInfoPtr _shown;
  RoutineHandle _loading;
  int seasonIndex = 0;
};

}  // namespace bw
