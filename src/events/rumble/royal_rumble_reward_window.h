#pragma once

#include <utility>
#include <vector>

#include "field/item_coords.h"
#include "level_data/figure_type.h"
#include "ui/windows/base_window.h"

namespace bw {

class EventChest;
class FieldController;
class Image;

// Opens a new level during a streak: a chest drops in, and its supertiles fly onto the field. The window
// closes by itself, and no move can be made until it has.
class RoyalRumbleRewardWindow : public BaseWindow {
 public:
  // The level's head-up display is not asked for, since the window takes nothing from it.
  void Init(FieldController& fieldController, int rewardLevel);
  // The chest and the horseshoe of that streak.
  void SetGrade(int rewardLevel);

 private:
  using Prize = std::pair<ItemCoords, FigureType>;

  void Bind(Binder& bind) override;
  bool IsShowPlaying() const override { return _fieldController != nullptr; }
  void GivePrizes();
  std::vector<Prize> ChoosePrizes() const;
  void Launch(const Prize& prize) const;

  Ref<Node> _chestTransform;
  Ref<EventChest> _chest;
  Ref<Image> _horseShoe;
  Ref<Node> _prizes;
  float _chestMoveAnimationDuration = 2;
  float _superTileMoveAnimationDuration = 1.5f;
  Ref<FieldController> _fieldController;
  int _rewardLevel = 0;
};

}  // namespace bw
