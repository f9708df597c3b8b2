/*
 * Grants the first checkpoint's prize as the window starts, and shows its hours and coins beside
 * an opening chest.
 */
#include "events/side_levels/side_levels_reward_window.h"

#include "analytics/fb_analytics_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "events/event_chest.h"
#include "events/side_levels/side_levels_controller.h"
#include "progress/user_data_holder.h"
#include "ui/rewards/reward_reveal_animation.h"

namespace bw {

void SideLevelsRewardWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_chest, "Chest");
  bind.Child(_unlimText, "Unlim/Count");
  bind.Child(_coinsText, "Coins/Count");
}

void SideLevelsRewardWindow::OnStart() {
  const auto& checkpoints = SideLevelsController::Instance().GetCheckpointsInfo();
  // Without checkpoints the prize is built from an empty Json, so that element 0 of an empty list
  // is not read. The copy also keeps the prize independent of the controller's list.
  const SideLevelsCheckpointInfo prize =
      checkpoints.empty() ? SideLevelsCheckpointInfo(Json()) : checkpoints[0];
  // The reward is held in minutes and shown in hours: 120 reads as 2.
  _unlimText->SetText(Format("{0} {1}", prize.rewards.Get(SideLevelsRewardType::UnlimMinutes) / 60,
                             LangManager::CurrentLanguage() == LangType::RU ? "ч." : "h."));
  _coinsText->SetText(ToText(prize.rewards.Get(SideLevelsRewardType::Coins)));
  // Awarded before the animation starts, so the prize does not depend on the reveal being watched
  // to its end.
  UserDataHolder::Award(CreateRewardData(prize));
  FBAnalyticsController::SendEvent("harvest_battle_completed");

  _chest->Open();
  RewardRevealAnimation::Play(*this, {_unlimText->GetNode().Parent(), _coinsText->GetNode().Parent()});
}

}  // namespace bw
