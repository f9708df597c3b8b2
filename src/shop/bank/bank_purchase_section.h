#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shop/purchase_type.h"

namespace bw {

class BankRewardNode;
class BasePackageButton;
class Text;

// One product on sale, named by the setting "purchaseType": its coins, its extras and its price button.
class BankPurchaseSection : public Component {
 public:
  void Init() const;

  Event<PurchaseType> OnPackageButtonPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  PurchaseType purchaseType = PurchaseType::Coins1;
  Ref<BasePackageButton> button;
  Ref<Text> coinsAmount;
  std::vector<Ref<BankRewardNode>> rewards;
};

}  // namespace bw
