/*
 * Looks up a booster's selection mode, icon and texts in a constant table.
 */
#include "level/boosters/booster_info.h"

#include <array>

namespace bw {

const BoosterInfo& BoosterInfo::Of(BonusTypes type) {
  using enum LangElement;
  // Indexed by the value of BonusTypes, so the rows must keep its order; at() throws for a value
  // beyond the third.
  static constexpr std::array<BoosterInfo, 3> BOOSTERS{{
      {SelectionModList::Hoop, "pitchfork_icon", bonus_pitchfork_tooltip_title, bonus_pitchfork_tooltip},
      {SelectionModList::Plough, "plow_icon", bonus_plow_tooltip_title, bonus_plow_tooltip},
      {SelectionModList::Tornado, "tornado_icon", bonus_tornado_tooltip_title, bonus_tornado_tooltip},
  }};
  return BOOSTERS.at(static_cast<size_t>(type));
}

}  // namespace bw
