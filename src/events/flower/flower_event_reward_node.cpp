/*
 * Fills in one prize's picture and caption according to its kind. Coins change only the caption,
 * so their icon is whatever the node already shows.
 */
#include "events/flower/flower_event_reward_node.h"

#include "app/text/text_helper.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/rewards/reward_item.h"

namespace bw {

void FlowerEventRewardNode::Bind(Binder& bind) {
  bind.Child(_image, "Icon");
  bind.Child(_countText, "Count");
}

void FlowerEventRewardNode::UpdateGUI(FlowerEventRewardType rewardType, int count) {
  if (rewardType == FlowerEventRewardType::Coins) return _countText->SetText(ToText(count));
  if (rewardType == FlowerEventRewardType::UnlimMinutes) {
    // The count is in minutes but is shown in whole hours: 120 becomes 2.
    const int hours = count / 60;
    _image->SetPicture("unlim_icon");
    _countText->SetText(
        Format("{0} {1}", hours, TextHelper::GetCorrectCounterString(hours, LangElement::hours_splitted)));
    return;
  }
  _image->SetPicture(RewardItem::GetSpriteName(BoosterOf(rewardType)));
  // A booster is shown by its picture alone.
  _countText->SetActive(false);
}

}  // namespace bw
