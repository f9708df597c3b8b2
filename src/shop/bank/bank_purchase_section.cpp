/*
 * Presents one product. Bind reads from the scene which product it is, Init fills in price, coins
 * and extras, and a press is passed on with the product's type.
 */
#include "shop/bank/bank_purchase_section.h"

#include "base/json.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_reward_node.h"
#include "shop/bank/base_package_button.h"

namespace bw {

void BankPurchaseSection::Bind(Binder& bind) {
  const auto type = ParseEnum<PurchaseType>(bind.Properties().GetString("purchaseType"));
  if (!type) bind.Fail("\"purchaseType\" names no product");
  purchaseType = *type;
  bind.Child(button, "Buy");
  bind.Child(coinsAmount, "Amount");
  // A product without extras may lack this node; the list then stays empty.
  if (GetNode().Find("Extra")) bind.Children(rewards, "Extra");
}

void BankPurchaseSection::OnEnable() {
  Listen(button->OnPackageButtonPressed, [this](PurchaseType type) { OnPackageButtonPressed.Raise(type); });
}

void BankPurchaseSection::Init() const {
  // Set before the button's Init, which looks the price up by Type.
  button->Type = purchaseType;
  button->Init();
  const PurchaseGoods goods = UserDataHolder::GetPurchaseGoods(purchaseType);
  coinsAmount->SetText(ToText(goods.Coins));
  BankRewardNode::ShowExtras(rewards, goods);
}

}  // namespace bw
