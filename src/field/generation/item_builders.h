#pragma once

#include <string_view>

#include "field/generation/field_generator.h"
#include "level_data/item_data.h"
#include "level_data/item_values.h"

namespace bw {

class CoveredItem;

// One entry of a level's cell, on its way to becoming an item. Dropped acorns and bottom items come this way
// too.
struct CellEntry {
  // The item from that template, standing on the cell with the entry's kind.
  template <class T>
  T& Create(std::string_view templateName) const {
    return generator.Create<T>(templateName, coords, type, layer);
  }
  int Grade() const { return values.Get<GradeValue>().grade; }
  // Lays the cell's lock, crate, root, cocoon, sand and net over the item, as far as it can wear them.
  void ApplyCovers(CoveredItem& item) const;
  // Throws for a faulty modifier, before an item exists that would be left half made.
  static void CheckModifiers(const ItemData& cell);

  FieldGenerator& generator;
  ItemCoords coords;
  ItemType type;
  ItemLayerType layer;
  const ValueDictionary& values;
  const ItemData& cell;
};

// Makes the item for an entry; the generator puts it on the board. Read the entry's values before creating
// anything: faulty ones throw.
using ItemBuilder = BaseItem& (*)(const CellEntry& entry);

// Null for a kind that makes no item.
ItemBuilder FindItemBuilder(ItemDataType type);

}  // namespace bw
