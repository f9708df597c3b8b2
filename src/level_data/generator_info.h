#pragma once

#include <vector>

#include "level_data/keyed_tables.h"

// A level's refill and spawn settings. What a level file leaves out is empty here, never missing.

namespace bw {

struct ColumnGeneratorInfo {
  ColorWeight weights;                  // Empty: the level's default weights.
  std::vector<DropItemType> available;  // The drop kinds that this column may receive.
  bool defaultColsDrop = false;         // The level gives no drop list for the column: every kind is allowed.
};

// Which tiles a creature prefers to move onto.
struct CreaturePreferences {
  bool active = false;  // The weights add up to exactly 1.
  ColorWeight weights;
  bool isSuperTileAvailable = false;
  SuperTileFlags superTiles;
};

struct SpreadInfo : CreaturePreferences {
  float spreadDropWeight = 0;
  float spreadNormalWeight = 0;
};

struct MoleInfo : CreaturePreferences {
  float moleDropWeight = 0;
  float moleNormalWeight = 0;
};

struct BeeInfo : CreaturePreferences {};

struct GeneratorInfo {
  std::vector<ColumnGeneratorInfo> columns;  // By column; may be empty, or shorter than the level is wide.
  ColorWeight defaultWeights;
  DropCount dropCount;  // Its keys are the level's drop kinds.
  DropCount steepCount;
  DropCount steep;
  DropCount max;
  DropCount bombs;  // The moves that a dropped bomb starts with.
  int maxSnails = 0;
  int maxBees = 0;
  int maxRabbits = 0;
  SpreadInfo spreadInfo;
  MoleInfo moleInfo;
  BeeInfo beeInfo;
};

}  // namespace bw
