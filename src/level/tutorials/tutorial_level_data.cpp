/*
 * Holds the fixed table of which level teaches what, and answers from it what a level teaches and
 * whether a row's level has been reached. The rows give levels as the player reads them, counted
 * from 1 across all seasons, and the constructor splits them into season and level.
 */
#include "level/tutorials/tutorial_level_data.h"

#include <utility>

namespace bw {

std::span<const TutorialLevelData> TutorialLevelData::All() {
  using enum FieldTutorialType;
  static constexpr TutorialLevelData ROWS[] = {
      {1, ThreeInLine},     {2, FourInLine},
      {3, BreakStoneBlock}, {4, Cross},
      {5, FiveInLine},      {7, Mixer},
      {9, UpperLock},       {12, BonusSingle},
      {21, Down},           {23, BonusLine},
      {28, Acorn},          {41, Crop},
      {51, Creek},          {61, Bush},
      {81, Rabbits},        {101, Explosive},
      {121, TileBreaker2},  {141, CabbageButterfly2},
      {181, Spread},        {501, Locust},
      {561, TileBreaker},   {681, Spider},
      {686, Spider2},       {1001, Mole},
      {1081, Root},         {1181, Gun},
      {1261, Rock},         {1421, CabbageButterfly},
      {1681, Snail},        {1841, Crow},
      {1921, Sheep},        {2041, Bee},
      {2241, Stone},        {3041, Crop2},
  };
  return ROWS;
}

FieldTutorialType TutorialLevelData::TypeAt(int season, int level) {
  for (const TutorialLevelData& row : All()) {
    if (row.IsHaveTutorial(season, level)) return row._type;
  }
  return FieldTutorialType::None;
}

bool TutorialLevelData::IsPassed(int season, int level, bool exclusive) const {
  // Pairs compare the season first, so level 0 of season 1 lies beyond level 9 of season 0.
  return std::pair(_season, _level) < std::pair(season, level) ||
         (exclusive && IsHaveTutorial(season, level));
}

}  // namespace bw
