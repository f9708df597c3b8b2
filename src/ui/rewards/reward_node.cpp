#include "ui/rewards/reward_node.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/rewards/bonus_reward_node.h"

namespace bw {

void RewardNode::Bind(Binder& bind) {
  bind.Child(_singeBonus, "Single");
  bind.Child(_doubleBonus, "Double");
  bind.Child(_tripleBonus, "Triple");
  bind.Child(_coinsGroup, "Coins");
  bind.Child(_coinsIcon, "Coins/CoinsIcon");
  bind.Child(_coinsCount, "Coins/Caption");
  bind.Child(_unlimGroup, "Unlimited");
}

// A group that a kind of reward does not mention keeps what the template gives it.
void RewardNode::Initalize(const RewardData& data) {
  if (data.IsUnlim) {
    _coins = 0;
    for (const auto& group : {_singeBonus, _doubleBonus, _tripleBonus}) group->Hide();
    _coinsGroup->SetActive(false);
    _unlimGroup->SetActive(true);
  } else if (data.IsBonus) {
    _coins = 0;
    _coinsGroup->SetActive(false);
    switch (data.Bonuses.size()) {
      case 1:
        _singeBonus->Show(data.Bonuses);
        _doubleBonus->Hide();
        break;
      case 2:
        _doubleBonus->Show(data.Bonuses);
        _singeBonus->Hide();
        break;
      case 3:
        _singeBonus->Hide();
        _doubleBonus->Hide();
        _tripleBonus->Show(data.Bonuses);
        break;
      default:
        break;
    }
  } else {
    _coins = data.Coins;
    _singeBonus->Hide();
    _doubleBonus->Hide();
    _coinsGroup->SetActive(true);
    _coinsCount->SetText("+" + Format(LangManager::GetText(LangElement::avard_dialog_coins), _coins));
  }
}

std::vector<Node*> RewardNode::GetVisibleItems() const {
  std::vector<Node*> items;
  for (const auto& group : {_coinsGroup, _unlimGroup}) {
    if (group->IsActiveSelf()) items.push_back(group.Get());
  }
  for (const auto& group : {_singeBonus, _doubleBonus, _tripleBonus}) group->CollectVisibleIcons(items);
  return items;
}

}  // namespace bw
