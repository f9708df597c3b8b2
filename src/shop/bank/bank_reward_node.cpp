/*
 * Shows a product's extras in a row of nodes. ShowExtras first gathers pairs of icon and text,
 * then deals them out in order through Init.
 */
#include "shop/bank/bank_reward_node.h"

#include "base/date_time.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/reward_data.h"
#include "ui/rewards/reward_item.h"

namespace bw {

void BankRewardNode::ShowExtras(std::span<const Ref<BankRewardNode>> nodes, const PurchaseGoods& goods) {
  std::vector<std::pair<std::string_view, std::string>> extras;
  for (const auto [type, count] : goods.Bonuses)
    extras.emplace_back(RewardItem::GetSpriteName(type), Format("x{0}", count));
  if (goods.UnlimitedSeconds > 0) {
    // Only the hours come from the data; the ":00" is fixed text.
    extras.emplace_back("unlim_icon",
                        Format("{0}:00", TimeSpan::FromSeconds(goods.UnlimitedSeconds).TotalHours()));
  }
  // With two extras and three nodes, the first two nodes are filled and the third is hidden. Each
  // pass sets the visibility of every node, so the row can be filled again for other goods.
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->SetActive(i < extras.size());
    if (i < extras.size()) nodes[i]->Init(extras[i].first, extras[i].second);
  }
}

void BankRewardNode::Bind(Binder& bind) {
  bind.Child(rewardIcon, "Icon");
  bind.Child(rewardCount, "Count");
}

void BankRewardNode::Init(std::string_view sprite, std::string countText) const {
  rewardIcon->SetPicture(sprite);
  rewardCount->SetText(std::move(countText));
}

}  // namespace bw
