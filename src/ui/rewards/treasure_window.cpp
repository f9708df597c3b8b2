#include "ui/rewards/treasure_window.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "progress/user_data_holder.h"
#include "social/sharing/share_control.h"
#include "social/sharing/wall_posts.h"
#include "ui/rewards/reward_item.h"
#include "ui/rewards/reward_reveal_animation.h"

namespace bw {

void TreasureWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Children(_items, "Item");
  bind.Child(_sharing, "Sharing");
}

void TreasureWindow::Init(Action callback, int bagIndex, int season) {
  _callback = std::move(callback);
  _sharing->Init(WallPosts::PrizeBag, [this] { CloseWindow(); });
  const std::vector<RewardData> rewards = UserDataHolder::GetCurrentBagRewards();
  ShowRewards(rewards);
  UserDataHolder::Award(rewards);
  std::vector<Node*> slots;
  for (const auto& item : _items) slots.push_back(&item->GetNode());
  RewardRevealAnimation::Play(*this, slots);
  UserDataHolder::SetMapBagOpened(season, bagIndex);
}

void TreasureWindow::ShowRewards(const std::vector<RewardData>& rewards) {
  size_t filled = 0;
  const auto fillSlot = [&](auto set, auto... values) {
    if (filled == _items.size()) return;
    RewardItem& item = *_items[filled++];
    (item.*set)(values...);
    item.SetActive(true);
  };
  for (const RewardData& reward : rewards) {
    if (reward.Coins > 0) {
      fillSlot(&RewardItem::SetCoins, reward.Coins);
    } else if (reward.IsUnlim) {
      fillSlot(&RewardItem::SetUnlim, reward.Time);
    } else {
      for (const auto& bonus : reward.Bonuses) fillSlot(&RewardItem::SetBonus, bonus.Type, bonus.Count);
    }
  }
}

void TreasureWindow::CloseWindow() {
  if (AppController::GetInstance().currentSeason > 0) UserDataHolder::BagTutorialConsume();
  CallOnce(_callback);
  OnWindowClose();
}

}  // namespace bw
