#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "level_data/color_type.h"
#include "level_data/item_data.h"
#include "level_data/item_type.h"

namespace bw {

// The four layers of the field. Modifiers and the flying creatures lie on none of their own.
enum class ItemLayerType { None = 0, Main = 1, Back = 2, Substrate = 3, SubstrateBack = 4 };

// The one place that knows what each kind of cell entry is, and which field item it becomes.
class ItemDataTypeHelper {
 public:
  struct Entry {
    ItemDataType type;
    ItemLayerType layer;
    bool modifier;   // A state laid over another item of the cell.
    bool droppable;  // The refill can drop it.
    bool task;       // It can be a goal.
  };

  // One entry for each kind. The lists below keep its order.
  static std::span<const Entry> ItemsMetaData();

  static ItemLayerType GetLayer(ItemDataType type);
  static bool IsModifierType(ItemDataType type);
  static std::vector<ItemDataType> GetModTypes();
  static std::vector<ItemDataType> GetLayerTypes(ItemLayerType layer);

  // These two leave out modifiers, and go in the cell's order.
  static std::vector<std::pair<ItemDataType, ValueDictionary>> GetLayerTypes(const ItemData& cell,
                                                                             ItemLayerType layer);
  static bool IsLayerEmpty(const ItemData& cell, ItemLayerType layer);

  // Nothing for an entry that is no item of its own: the modifiers, SpreadDrop and MoleDrop.
  static std::optional<ItemType> ItemDataToType(ItemDataType type, const ValueDictionary& values);

  static ItemType ColorToTileType(ColorType color);
};

}  // namespace bw
