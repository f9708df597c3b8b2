#include "ui/rewards/bonus_reward_node.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/rewards/reward_item.h"

namespace bw {

std::string BonusRewardNode::GetRewardTextPattern(BonusTypes type) {
  switch (type) {
    case BonusTypes::SingleTile:
      return "+" + LangManager::GetText(LangElement::avard_dialog_pitchfork);
    case BonusTypes::LineVertical:
      return "+" + LangManager::GetText(LangElement::avard_dialog_plow);
    case BonusTypes::Mixer:
      return "+" + LangManager::GetText(LangElement::avard_dialog_tornado);
  }
  return "{0}";
}

void BonusRewardNode::Bind(Binder& bind) {
  bind.Children(_icons, "Icon");
  bind.Child(_finalText, "Caption");
}

void BonusRewardNode::Show(const std::vector<BonusRewardData>& rewards) {
  SetActive(true);
  std::vector<std::string> texts;
  for (size_t i = 0; i < _icons.size() && i < rewards.size(); ++i) {
    _icons[i]->SetPicture(RewardItem::GetSpriteName(rewards[i].Type));
    texts.push_back(Format(GetRewardTextPattern(rewards[i].Type), rewards[i].Count));
  }
  _finalText->SetText(Join(texts, ", "));
}

void BonusRewardNode::CollectVisibleIcons(std::vector<Node*>& icons) const {
  if (!GetNode().IsActiveSelf()) return;
  for (const auto& icon : _icons) {
    if (icon->GetNode().IsActiveSelf()) icons.push_back(&icon->GetNode());
  }
}

}  // namespace bw
