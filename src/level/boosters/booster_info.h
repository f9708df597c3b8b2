#pragma once

#include <string_view>

#include "app/text/lang_element.h"
#include "field/selection_mod_list.h"
#include "progress/bonus_types.h"

namespace bw {

// What tells the three boosters apart on screen.
struct BoosterInfo {
  static const BoosterInfo& Of(BonusTypes type);

  SelectionModList selectionMode;
  std::string_view icon;
  LangElement title;
  LangElement description;
};

}  // namespace bw
