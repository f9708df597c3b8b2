#pragma once

#include <cstdint>
#include <initializer_list>

#include "level_data/item_type.h"

namespace bw {

// A set of item kinds, for the rules that go by kind. A kind says nothing sure about an item's class:
// whatever sits in a cocoon reads TileRed.
class ItemKinds {
 public:
  constexpr ItemKinds(std::initializer_list<ItemType> types) {
    for (const ItemType type : types) _bits |= Bit(type);
  }

  constexpr bool Has(ItemType type) const { return (_bits & Bit(type)) != 0; }
  constexpr ItemKinds operator|(ItemKinds other) const {
    other._bits |= _bits;
    return other;
  }

 private:
  static constexpr uint64_t Bit(ItemType type) { return uint64_t{1} << static_cast<int>(type); }

  uint64_t _bits = 0;
};

inline constexpr ItemKinds COLOR_KINDS{ItemType::TileRed,    ItemType::TileGreen,  ItemType::TileBlue,
                                       ItemType::TileYellow, ItemType::TilePurple, ItemType::TileOrange,
                                       ItemType::TileWhite};
inline constexpr ItemKinds CHIP_KINDS = COLOR_KINDS | ItemKinds{ItemType::SuperLongTile};
inline constexpr ItemKinds ACORN_KINDS{ItemType::Acorn, ItemType::Acorn2};
inline constexpr ItemKinds BOTTOM_ITEM_KINDS{ItemType::BottomItem, ItemType::Manure, ItemType::Bailer,
                                             ItemType::Glove, ItemType::Hose};

constexpr bool IsTileType(ItemType type) {
  return COLOR_KINDS.Has(type);
}

constexpr bool IsBottomItemType(ItemType type) {
  return BOTTOM_ITEM_KINDS.Has(type);
}

}  // namespace bw
