#include "ui/rewards/reward_node.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/rewards/bonus_reward_node.h"

namespace bw {

void RewardNode::Bind(Binder& bind) {
  bind.Children(_bonusGroups, "Boosters");
  bind.Child(_coinsGroup, "Coins");
  bind.Child(_coinsIcon, "Coins/CoinsIcon");
  bind.Child(_coinsCount, "Coins/Caption");
  bind.Child(_unlimGroup, "Unlimited");
}

void RewardNode::Initalize(const RewardData& data) {
  const bool isBonus = data.IsBonus && !data.IsUnlim;
  const bool isCoins = !data.IsBonus && !data.IsUnlim;
  _coins = isCoins ? data.Coins : 0;
  _unlimGroup->SetActive(data.IsUnlim);
  _coinsGroup->SetActive(isCoins);
  if (isCoins)
    _coinsCount->SetText("+" + Format(LangManager::GetText(LangElement::avard_dialog_coins), _coins));
  for (size_t i = 0; i < _bonusGroups.size(); ++i) {
    if (isBonus && data.Bonuses.size() == i + 1) {
      _bonusGroups[i]->Show(data.Bonuses);
    } else {
      _bonusGroups[i]->Hide();
    }
  }
}

std::vector<Node*> RewardNode::GetVisibleItems() const {
  std::vector<Node*> items;
  for (const auto& group : {_coinsGroup, _unlimGroup}) {
    if (group->IsActiveSelf()) items.push_back(group.Get());
  }
  for (const auto& group : _bonusGroups) group->CollectVisibleIcons(items);
  return items;
}

}  // namespace bw
