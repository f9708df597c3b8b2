#pragma once

#include "engine/scene/component.h"
#include "shop/purchase_type.h"

namespace bw {

class Button;
class OfferCountdown;

// The map's button for the seasonal offer. Once hidden, it stays so until the map is next opened.
class ChristmasRush2018Button : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void OnPurchase(bool success, PurchaseType type) const;

  Ref<Button> button;
  Ref<OfferCountdown> _countdown;
};

}  // namespace bw
