#include "ui/rewards/reward_window.h"

#include "engine/scene/binder.h"
#include "ui/panels/coins_fly_animation.h"
#include "ui/rewards/reward_node.h"
#include "ui/rewards/reward_reveal_animation.h"
#include "ui/windows/windows_controller.h"

namespace bw {

RewardWindow& RewardWindow::Show(const RewardData& data, Action callback) {
  auto& window = *WindowsController::GetInstance().ShowWindow<RewardWindow>(WindowType::Reward);
  window.Init(data, std::move(callback));
  return window;
}

void RewardWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_rewardNode, "Prize");
  bind.Child(doubleGroup, "Prize/Double");
  bind.Child(_liveReward, "Life");
  bind.Child(_movesReward, "Moves");
}

void RewardWindow::Init(const RewardData& data, Action callback) {
  _callback = std::move(callback);
  _rewardNode->Initalize(data);
  RewardRevealAnimation::Play(*this, _rewardNode->GetVisibleItems());
}

void RewardWindow::RewardInit(RewardWindowResults variant, Action callback) {
  _callback = std::move(callback);
  if (variant != RewardWindowResults::Fodder) {
    doubleGroup->SetActive(false);
    _liveReward->SetActive(variant == RewardWindowResults::Lives);
    _movesReward->SetActive(variant == RewardWindowResults::Moves);
  }
  RewardRevealAnimation::Play(*this, {_liveReward.Get(), _movesReward.Get()});
}

void RewardWindow::CloseWindow() {
  if (IsClosing()) return;
  CoinsFlyAnimation::Fly(_rewardNode->CoinsIcon(), _rewardNode->Coins());
  OnWindowClose();
  CallOnce(_callback);
}

}  // namespace bw
