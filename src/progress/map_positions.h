#pragma once

#include <string>
#include <vector>

// Places on the world map, as the progress store reports them. Seasons and levels count from 0.

namespace bw {

// The furthest level that the player may play.
struct OpenedLevelData {
  std::string ToString() const {
    return "season: " + std::to_string(OpenedSeason) + ", level: " + std::to_string(OpenedLevel);
  }

  int OpenedSeason = 0;
  int OpenedLevel = 0;
  std::vector<int> Conches;  // By season: the passed levels of an open season.
};

// The level after another one; that same level when the way on is shut.
struct NextLevelData {
  int NextLevel = 0;
  int NextSeason = 0;
  bool IsNextSeasonLocked = false;
  bool IsLastSeason = false;
};

// One star bag.
struct MapBagLocation {
  int Season = 0;
  int Index = 0;
};

}  // namespace bw
