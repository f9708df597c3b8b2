#pragma once

#include "level_data/bottom_item_type.h"
#include "level_data/color_type.h"
#include "level_data/crop_type.h"
#include "level_data/drop_item_type.h"
#include "level_data/super_tile_type.h"
#include "level_data/task_type.h"

// The words that season files use for the game's enumerations. Each table is in the order of its values.
namespace bw::SeasonWords {

EnumTable<ColorType> Colors();
EnumTable<DropItemType> Drops();
EnumTable<SuperTileType> SuperTiles();
// Stones and butterflies have no word: those goals come from the cells alone.
EnumTable<TaskType> Goals();
EnumTable<BottomItemType> BottomItems();
// A crop's name, width and height.
EnumTable<CropType> Crops();

// Also knows a colour with the prefix of a bug, snail or rabbit: "bred", "sred", "rred".
std::optional<ColorType> FindColor(std::string_view word);

}  // namespace bw::SeasonWords
