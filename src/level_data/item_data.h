#pragma once

#include "level_data/item_data_type.h"
#include "level_data/value_dictionary.h"

namespace bw {

// What one cell of a level starts with: its items and the states over them, in the order of the level file.
using ItemData = SerializableDictionaryBase<ItemDataType, ValueDictionary>;

}  // namespace bw
