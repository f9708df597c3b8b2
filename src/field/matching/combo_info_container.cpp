/*
 * Counts the figures that a search has found and writes them out as text.
 */
#include "field/matching/combo_info_container.h"

#include "field/items/base_item.h"

namespace bw {
namespace {

std::string CellsText(const std::vector<BaseItem*>& items) {
  std::string text;
  for (const BaseItem* item : items) text += item->Coords.ToString();
  return text + "\n";
}

std::string ListText(std::string header, const std::vector<CombinationInfo>& list) {
  // An empty list drops its header too, whereas ToString() writes the heading of the bottom items
  // either way.
  if (list.empty()) return {};
  std::string text = std::move(header);
  for (const CombinationInfo& combination : list) {
    if (combination.Center) text += "center: " + CellsText({combination.Center});
    if (!combination.Items.empty()) text += "items: " + CellsText(combination.Items);
  }
  return text;
}

}  // namespace

// Counts figures, not items: one run of five and one cross give 2. Bottom items are left out;
// IsHasCombos() adds them itself.
int ComboInfoContainer::NoBottomLength() const {
  return static_cast<int>(Simple.size() + Crosses.size() + Double.size() + LongHorizontal.size() +
                          LongVertical.size() + SuperLong.size() + SameColor.size());
}

std::string ComboInfoContainer::ToString() const {
  return ListText("simple: \n", Simple) + ListText("crosses: \n", Crosses) +
         ListText("LongH: \n", LongHorizontal) + ListText("LongV: \n", LongVertical) +
         ListText("SuperLong: \n", SuperLong) + ListText("SameColor: \n", SameColor) + "bottom items: \n" +
         CellsText(BottomItems);
}

}  // namespace bw
