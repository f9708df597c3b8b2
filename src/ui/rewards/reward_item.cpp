#include "ui/rewards/reward_item.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/boosters/booster_info.h"

namespace bw {

std::string_view RewardItem::GetSpriteName(BonusTypes type) {
  return NameOf(type).empty() ? std::string_view() : BoosterInfo::Of(type).icon;
}

void RewardItem::Bind(Binder& bind) {
  bind.Child(_icon, "Icon");
  bind.Child(_counter, "Count");
}

void RewardItem::SetCoins(int coins) {
  _icon->SetPicture("coins");
  _counter->SetText(Format("+{0}", coins));
}

void RewardItem::SetUnlim(int /*seconds*/) {
  _icon->SetPicture("unlim_icon");
  _counter->SetText({});
}

void RewardItem::SetBonus(BonusTypes type, int count) {
  _icon->SetPicture(GetSpriteName(type));
  _counter->SetText(Format("x{0}", count));
}

}  // namespace bw
