#pragma once

#include "level_data/level_terms.h"

namespace bw {

// How a level ended, as the level screen hands it to UserDataHolder::EndBattle.
struct LevelEndData {
  bool IsWin = false;
  int LevelNumber = 0;  // The level's index in its season.
  int Season = 0;       // The season's index.
  int Points = 0;
  int Moves = 0;
  int Time = 0;
  int Stars = 0;
  LevelTerms Terms;
  int Task1Number = 0;
  int Task2Number = 0;
  int Task3Number = 0;
  int UsedMoves = 0;
  int UsedTime = 0;
  bool IsSpecial = false;  // A side level, outside the map.
};

}  // namespace bw
