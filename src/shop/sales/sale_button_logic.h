#pragma once

#include "shop/sales/sale_button_controller.h"

namespace bw {

class Button;

// Decides once a second whether its child "Sale" is shown, and for which offer. It also ends the newbie pack
// when its countdown runs out.
class SaleButtonLogic : public Component {
 public:
  // "3 days", "2 days", and from 25 hours down "24:59:59".
  static std::string FormatPackTimer(int seconds);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void ShowSpecialButton();
  void ShowButton(KindOfButton kind);
  void HideButton();
  std::string OnTimerChangedGetTime();

  Ref<SaleButtonController> _saleButtonC;
  Ref<Button> _button;
  KindOfButton _kindOfButton = KindOfButton::Starter;
  bool _buttonStatus = false;
};

}  // namespace bw
