#pragma once

#include <string>
#include <vector>

#include "shop/purchase_type.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

struct PurchaseGoods;
class RewardItem;
class Text;

// Sells the newbie pack or a sale pack. The amounts come from the table that credits them.
class SaleWindow : public WindowWithCloseButton {
 public:
  static constexpr int NEWBIE_PACK = -1;

  // Opens a new window on top.
  static void Show(int packNumber, std::string seasonalSale, bool fromButton);

  // The pack number is a payment group, or NEWBIE_PACK.
  void Init(int packNumber, std::string seasonalSale);
  void SetShowFromButton(bool buttonWasPressed) const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void ShowGoods(const PurchaseGoods& goods) const;
  void OnBuyButtonPressed();

  Ref<Button> BuyButton;
  Ref<Text> BuyPriceLabel;
  Ref<Text> DiscountTMC;
  Ref<Text> UnlimTMC;
  Ref<Node> _groups;
  Ref<RewardItem> _coins;
  std::vector<Ref<RewardItem>> _boosters;
  PurchaseType _thatToSell = PurchaseType::GameStarterPack;
  std::string _seasonalSaleName;
};

}  // namespace bw
