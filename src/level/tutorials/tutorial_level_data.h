#pragma once

#include <span>

#include "level/tutorials/field_tutorial_type.h"
#include "progress/game_constants.h"

namespace bw {

// One row of the table that says which level teaches what. Seasons and levels count from 0.
class TutorialLevelData {
 public:
  // In the order of the map.
  static std::span<const TutorialLevelData> All();
  // None for a level that teaches nothing.
  static FieldTutorialType TypeAt(int season, int level);

  constexpr TutorialLevelData(int readableLevel, FieldTutorialType type)
      : _season((readableLevel - 1) / LEVELS_IN_SEASON),
        _level((readableLevel - 1) % LEVELS_IN_SEASON),
        _type(type) {}

  FieldTutorialType GetTutorialType() const { return _type; }
  int GetReadableLevel() const { return _season * LEVELS_IN_SEASON + _level + 1; }
  bool IsHaveTutorial(int season, int level) const { return _season == season && _level == level; }
  // Whether that level lies beyond this row's. With `exclusive`, the row's own level counts too.
  bool IsPassed(int season, int level, bool exclusive) const;

 private:
  static constexpr int LEVELS_IN_SEASON = GameConstants::MAX_LEVEL_IN_SEASON;

  int _season;
  int _level;
  FieldTutorialType _type;
};

}  // namespace bw
