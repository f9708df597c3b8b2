#pragma once

#include "level_data/color_type.h"
#include "level_data/drop_item_type.h"
#include "level_data/serializable_dictionary_base.h"
#include "level_data/super_tile_type.h"
#include "level_data/task_type.h"

namespace bw {

using ColorWeight = SerializableDictionaryBase<ColorType, float>;
using DropCount = SerializableDictionaryBase<DropItemType, int>;
using TaskCount = SerializableDictionaryBase<TaskType, int>;
using SuperTileFlags = SerializableDictionaryBase<SuperTileType, bool>;

}  // namespace bw
