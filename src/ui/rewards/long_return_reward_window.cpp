#include "ui/rewards/long_return_reward_window.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"
#include "ui/rewards/reward_reveal_animation.h"

namespace bw {

void LongReturnRewardWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_rewardText, "Amount");
}

void LongReturnRewardWindow::OnStart() {
  _rewardText->SetText(Format("+{0}", GameConstants::LONG_RETURN_COINS));
  RewardRevealAnimation::Play(*this, {&_rewardText->GetNode()});
}

void LongReturnRewardWindow::OnButtonClosePressed() {
  // A second window of the kind, opened before the first paid, must not pay again.
  if (UserDataHolder::GetIsLongReturnRewardAvailable()) UserDataHolder::ConsumeLongReturnReward();
  OnWindowClose();
}

}  // namespace bw
