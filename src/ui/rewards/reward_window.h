#pragma once

#include "progress/reward_data.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class RewardNode;

enum class RewardWindowResults { Moves = 0, Lives = 1, Fodder = 2 };

// Shows a reward that has been granted already. The callback runs after the window has closed.
class RewardWindow : public WindowWithCloseButton {
 public:
  // Opens a new window on top.
  static RewardWindow& Show(const RewardData& data, Action callback = {});

  void Init(const RewardData& data, Action callback = {});
  // The moves or the life that a video has earned.
  void RewardInit(RewardWindowResults variant, Action callback = {});
  void OnButtonClosePressed() override { CloseWindow(); }
  void CloseWindow();

 private:
  void Bind(Binder& bind) override;

  Ref<RewardNode> _rewardNode;
  // The two-booster layout, which the video's layouts replace.
  Ref<Node> doubleGroup;
  Ref<Node> _liveReward;
  Ref<Node> _movesReward;
  Action _callback;
};

}  // namespace bw
