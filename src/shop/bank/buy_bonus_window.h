#pragma once

#include "progress/bonus_types.h"
#include "ui/windows/window_with_close_button.h"

namespace bw {

class Image;
class Text;
class TextLocalizator;

// Sells a few of one booster for coins. The callback hears once whether they were bought.
class BuyBonusWindow : public WindowWithCloseButton {
 public:
  void Init(BonusTypes bonusType, int count, std::function<void(bool)> callback);
  void OnButtonClosePressed() override { Finish(false); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void OnBuyButtonPressed();
  void Finish(bool bought);

  Ref<Button> buyButton;
  Ref<Text> buyText;
  Ref<Image> icon;
  Ref<Text> counter;
  Ref<TextLocalizator> _title;
  Ref<TextLocalizator> descriptionText;
  BonusTypes _bonusType = BonusTypes::SingleTile;
  int _bonusCount = 0;
  std::function<void(bool)> _callback;
};

}  // namespace bw
