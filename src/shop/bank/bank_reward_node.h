#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class Image;
class Text;
struct PurchaseGoods;

// One of the extras that come with a product's coins.
class BankRewardNode : public Component {
 public:
  // Gives each booster, and then the unlimited lives, a node of its own, and hides the rest.
  static void ShowExtras(std::span<const Ref<BankRewardNode>> nodes, const PurchaseGoods& goods);

  void Init(std::string_view sprite, std::string countText) const;

 private:
  void Bind(Binder& bind) override;

  Ref<Image> rewardIcon;
  Ref<Text> rewardCount;
};

}  // namespace bw
