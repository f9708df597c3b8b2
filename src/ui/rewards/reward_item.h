#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "progress/bonus_types.h"

namespace bw {

class Image;
class Text;

// One prize: its child "Icon" shows the picture and "Count" the amount.
class RewardItem : public Component {
 public:
  // The booster's picture; empty for a value that is no booster.
  static std::string_view GetSpriteName(BonusTypes type);

  void SetCoins(int coins);
  void SetUnlim(int seconds);
  void SetBonus(BonusTypes type, int count);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _icon;
  Ref<Text> _counter;
};

}  // namespace bw
