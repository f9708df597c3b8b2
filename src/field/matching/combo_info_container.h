#pragma once

#include <string>
#include <vector>

namespace bw {

class BaseItem;

// One figure to destroy. The centre becomes the new supertile, or is the supertile that is fired.
struct CombinationInfo {
  BaseItem* Center = nullptr;
  std::vector<BaseItem*> Items;
};

// What one search of the field has found. It is good until the field changes.
struct ComboInfoContainer {
  bool IsHasCombos() const { return NoBottomLength() + GetBottomItemsCount() > 0; }
  int GetBottomItemsCount() const { return static_cast<int>(BottomItems.size()); }
  int NoBottomLength() const;
  std::string ToString() const;

  std::vector<CombinationInfo> Simple;
  std::vector<CombinationInfo> Crosses;
  std::vector<CombinationInfo> Double;  // Two line or cross supertiles swapped together.
  std::vector<CombinationInfo> LongHorizontal;
  std::vector<CombinationInfo> LongVertical;
  std::vector<CombinationInfo> SuperLong;
  std::vector<CombinationInfo> SameColor;  // A SuperLong supertile and what it takes with it.
  std::vector<BaseItem*> BottomItems;      // Bottom items and crops that are ready to be collected.
};

}  // namespace bw
