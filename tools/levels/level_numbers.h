#pragma once

#include <vector>

#include "progress/game_constants.h"

// The tool numbers levels as players see them, from 1. The side levels' season goes on counting in the same
// way, so they are 20001 to 20010.
namespace bw {

inline constexpr int LEVELS_IN_SEASON = GameConstants::MAX_LEVEL_IN_SEASON;
inline constexpr int LAST_MAP_LEVEL = GameConstants::MAX_SEASON_COUNT * LEVELS_IN_SEASON;
inline constexpr int FIRST_SIDE_LEVEL = 1000 * LEVELS_IN_SEASON + 1;
inline constexpr int LAST_SIDE_LEVEL = FIRST_SIDE_LEVEL + 9;

// The number of the season's file, from 1.
constexpr int SeasonOf(int level) {
  return (level + LEVELS_IN_SEASON - 1) / LEVELS_IN_SEASON;
}

// From 0.
constexpr int IndexInSeason(int level) {
  return (level - 1) % LEVELS_IN_SEASON;
}

// Those that exist, both ends included.
inline std::vector<int> LevelsBetween(int first, int last) {
  std::vector<int> levels;
  for (int level = 1; level <= LAST_SIDE_LEVEL; ++level) {
    if (level >= first && level <= last && (level <= LAST_MAP_LEVEL || level >= FIRST_SIDE_LEVEL))
      levels.push_back(level);
  }
  return levels;
}

}  // namespace bw
