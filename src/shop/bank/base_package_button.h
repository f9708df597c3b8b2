#pragma once

#include "engine/scene/component.h"
#include "shop/purchase_type.h"

namespace bw {

class Button;
class Text;

// A button that shows a product's price.
class BasePackageButton : public Component {
 public:
  void Init() const;

  PurchaseType Type = PurchaseType::Coins1;
  Event<PurchaseType> OnPackageButtonPressed;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  Ref<Text> priceText;
  Ref<Button> purchaseButton;
};

}  // namespace bw
