#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bw {

class BonusRewardNode;
class Image;
struct RewardData;
class Text;

// Shows one reward in the layout that suits it: coins, unlimited lives, or one to three boosters.
class RewardNode : public Component {
 public:
  void Initalize(const RewardData& data);
  std::vector<Node*> GetVisibleItems() const;
  // 0 for a reward of another kind.
  int Coins() const { return _coins; }
  const Image* CoinsIcon() const { return _coinsIcon.Get(); }

 private:
  void Bind(Binder& bind) override;

  Ref<BonusRewardNode> _singeBonus;
  Ref<BonusRewardNode> _doubleBonus;
  Ref<BonusRewardNode> _tripleBonus;
  Ref<Node> _coinsGroup;
  Ref<Image> _coinsIcon;
  Ref<Text> _coinsCount;
  Ref<Node> _unlimGroup;
  int _coins = 0;
};

}  // namespace bw
