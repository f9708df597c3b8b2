/*
 * Shows a product's price and reports clicks with its type. Type has to be set before Init.
 */
#include "shop/bank/base_package_button.h"

#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shop/purchase_helper.h"

namespace bw {

void BasePackageButton::Bind(Binder& bind) {
  bind.Own(purchaseButton);
  bind.Child(priceText, "Label");
}

void BasePackageButton::OnEnable() {
  // Type is read at the click, so a value set after enabling still counts.
  Listen(purchaseButton->OnClick, [this] { OnPackageButtonPressed.Raise(Type); });
}

void BasePackageButton::Init() const {
  priceText->SetText(PurchaseHelper::GetPriceLabel(Type));
}

}  // namespace bw
