#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "events/flower/flower_event_data.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class EventChest;
class FlowerEventRewardNode;

// A checkpoint's chest, for the player to open. The prizes that leap out of it have been granted already.
class FlowerEventRewardWindow : public WindowWithCloseButton {
 public:
  void Init(int checkpointIndex);
  void SetRewards(const FlowerEventCheckpointInfo& checkpoint);
  void OnOpenChestButtonClick();

 private:
  struct Landing {
    Vec2 endPoint;
    float maxHeight = 0;
  };

  void Bind(Binder& bind) override;
  bool IsShowPlaying() const override { return _flight.IsActive(); }
  void OnEnable() override;
  Landing LandingOf(size_t index) const;
  Tween Leap(Node& node, const Landing& landing) const;
  void OnAnimationFinished();

  Ref<EventChest> _chest;
  Ref<Button> _openChestButton;
  std::vector<Ref<FlowerEventRewardNode>> _rewardNodes;
  size_t _rewardsCount = 0;
  std::vector<std::string> _skins;
  Vec2 _startPoint;
  // Those of two prizes, then of three, then of four.
  std::vector<Landing> _landings;
  float _delay = 0;
  float _animationDuration = 1;
  float _upMoveDuration = 0.5f;
  Tween _flight;
};

}  // namespace bw
