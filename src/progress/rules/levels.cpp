/*
 * Records finished levels and answers what is passed, how many stars there are and where the
 * player may go next. A win goes through EndBattle, which compares it with the stored level, keeps
 * the better result, returns the life, saves and then tells the listeners. Whether a level is
 * passed comes from its own record, while a season is open by a separate flag, so the way on
 * depends on both. Seasons and levels count from 0.
 */
#include <optional>
#include <utility>

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "events/side_levels/side_levels_controller.h"
#include "progress/rules/progress_state.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

constexpr int LAST_LEVEL = MAX_LEVEL_IN_SEASON - 1;
constexpr int CHEAT_SCORE = 100500;

bool HasSeason(int season) {
  return season >= 0 && season < std::ssize(UserDataHolder::Data().Seasons);
}

bool HasOpenSeason(int season) {
  return HasSeason(season) && SeasonAt(season).IsOpened;
}

// The reference points into the loaded data: writing through it changes the progress, but nothing
// is saved until WriteUserData. A level outside the season throws.
PlayerData::Level& LevelAt(int season, int level) {
  return SeasonAt(season).Levels.at(static_cast<std::size_t>(level));
}

// Fills the result by comparing the win with the progress as it was before. The stored stars and
// score must therefore change last, or a first win could look like a replay.
void RecordMapWin(const LevelEndData& data, EndBattleResult& result) {
  PlayerData::Level& level = LevelAt(data.Season, data.LevelNumber);
  const bool endsSeason = data.LevelNumber == LAST_LEVEL;
  const bool hasNextSeason = HasSeason(data.Season + 1);
  result.IsFirstWin = !level.IsPassed();
  result.ItemInCollection = result.IsFirstWin && endsSeason;
  // The live events judge by the furthest open level, so they count the win before it moves on.
  if (result.IsFirstWin) UserDataHolder::OnFirstMapWin.Raise();
  // Depends on the next level alone, so a replay of level 4 still reports a new level while level
  // 5 is not passed.
  result.IsNewLevel = !endsSeason && !LevelAt(data.Season, data.LevelNumber + 1).IsPassed();
  // True even if the next season is locked; the lock is reported apart, and for wins on any level
  // of the season.
  result.IsNewSeason = endsSeason && hasNextSeason && !LevelAt(data.Season + 1, 0).IsPassed();
  result.IsNextSeasonLocked = hasNextSeason && !HasOpenSeason(data.Season + 1);
  // Best stars and best score are kept separately and may come from different games.
  level.Stars = std::max(level.Stars, data.Stars);
  level.Score = std::max(level.Score, data.Points);
}

}  // namespace

void UserDataHolder::IncreaseAttemtps() {
  const AppController& app = AppController::GetInstance();
  // Changes the loaded data without saving it.
  Increase(LevelAt(app.currentSeason, app.currentLevel).NormalAttempts, 1);
}

EndBattleResult UserDataHolder::EndBattle(const LevelEndData& data) {
  EndBattleResult result;
  Session().PreviousSeason = data.Season;
  Session().PreviousLevel = data.LevelNumber;
  // After a loss only the session's note of the last level has changed. The life that StartBattle
  // took stays spent.
  if (!data.IsWin) return result;

  result.levelWinData = data;
  // A special level has no place on the map, so its stars and score are not recorded there.
  if (!data.IsSpecial) {
    if (data.Season == 0 && data.LevelNumber == 0) ReportNormalModeTutorialComplete();
    RecordMapWin(data, result);
  }
  // A win costs no life. It is returned before the save, so both are written together.
  GiveLifeBack();
  if (data.IsSpecial) SideLevelsController::IncreaseLevel();  // Does nothing while the contest is off.
  WriteUserData();
  // The map's cache of the next season and the season's report store nothing, so they may follow the save.
  OnLevelWon.Raise(result);
  return result;
}

void UserDataHolder::CheckForFirstLevelDone(int season, int level) {
  if (season == 0 && level == 0) Session().firstLevelPassed = true;
}

bool UserDataHolder::IsLevelPassed(int season, int level) {
  // A season that doesn't exist counts as not passed, but a bad level in an existing season
  // throws.
  return HasSeason(season) && LevelAt(season, level).IsPassed();
}

bool UserDataHolder::IsLevelPlayedBefore(int season, int level) {
  return GetLevelAttempt(season, level) > 0;
}

int UserDataHolder::GetScoreForLevel(int season, int level) {
  return LevelAt(season, level).Score;
}

int UserDataHolder::GetStarsForLevel(int season, int level) {
  return LevelAt(season, level).Stars;
}

int UserDataHolder::GetLevelAttempt(int season, int level) {
  return LevelAt(season, level).NormalAttempts;
}

int UserDataHolder::GetStarsForSeason(int season) {
  // Before loading the answer is 0, where Data would throw.
  if (!IsLoaded()) return 0;
  int stars = 0;
  for (const PlayerData::Level& level : SeasonAt(season).Levels) Increase(stars, std::max(level.Stars, 0));
  return stars;
}

int UserDataHolder::GetTotalStarsCount() {
  int stars = 0;
  for (const PlayerData::Season& season : Data().Seasons) {
    for (const PlayerData::Level& level : season.Levels) Increase(stars, level.Stars);
  }
  return stars;
}

int UserDataHolder::GetSeasonNumberFromLevel(int levelNumber) {
  return levelNumber / MAX_LEVEL_IN_SEASON;
}

OpenedLevelData UserDataHolder::GetOpenedLevel() {
  const auto& seasons = Data().Seasons;
  OpenedLevelData opened{.Conches = std::vector<int>(seasons.size())};
  if (!IsLevelPassed(0, 0)) return opened;

  // Asked for as windows open, so the way on is looked up once, from the last level passed.
  std::optional<std::pair<int, int>> last;
  for (std::size_t season = 0; season < seasons.size(); ++season) {
    // Levels passed in a locked season neither count nor move the way on.
    if (!seasons[season].IsOpened) continue;
    for (std::size_t level = 0; level < seasons[season].Levels.size(); ++level) {
      if (!seasons[season].Levels[level].IsPassed()) continue;
      // Overwritten on each find, so the furthest passed level wins and gaps before it don't
      // matter: with levels 0, 1 and 5 passed, the way on is level 6.
      last = {static_cast<int>(season), static_cast<int>(level)};
      ++opened.Conches[season];
    }
  }
  if (last) {
    const NextLevelData next = GetNextLevel(last->first, last->second);
    opened.OpenedSeason = next.NextSeason;
    opened.OpenedLevel = next.NextLevel;
  }
  return opened;
}

NextLevelData UserDataHolder::GetNextLevel(int season, int level) {
  if (level < LAST_LEVEL) return {.NextLevel = level + 1, .NextSeason = season};
  if (HasOpenSeason(season + 1)) return {.NextLevel = 0, .NextSeason = season + 1};
  // At a closed end the player stays on the same level. The lock is reported in both cases, and
  // IsLastSeason tells a locked season from the end of the game.
  return {.NextLevel = level,
          .NextSeason = season,
          .IsNextSeasonLocked = true,
          .IsLastSeason = !HasSeason(season + 1)};
}

bool UserDataHolder::IsSeasonOpened(int season) {
  return SeasonAt(season).IsOpened;
}

void UserDataHolder::OpenSeason(int season) {
  SeasonAt(season).IsOpened = true;
  WriteUserData();
}

// With `unlock` false this only asks. It works because GetOpenedLevel stays on the last level
// while the next season is locked. The answer describes the state before the call, so it is true
// for the call that does the unlocking.
bool UserDataHolder::IsNeedUnlockNextSeason(bool unlock) {
  const int season = GetOpenedLevel().OpenedSeason;
  const bool isNeeded = HasSeason(season + 1) && IsLevelPassed(season, LAST_LEVEL);
  if (isNeeded && unlock) {
    Log::Info(Format("Unlock Season #{0}", season + 1));
    OpenSeason(season + 1);
  }
  return isNeeded;
}

void UserDataHolder::ResetProgress() {
  Data().ResetSeasons();
  WriteUserData();
}

void UserDataHolder::Cheat(int levelToOpen) {
  Data().ResetSeasons();
  Data().Lives = MAX_LIVES;
  // A count of levels through all seasons, at least 1: with 20 levels in a season, 25 passes the
  // whole first season and 5 levels of the second.
  int remaining = std::max(levelToOpen, 1);
  for (int season = 0; remaining > 0 && HasSeason(season); ++season) {
    SeasonAt(season).IsOpened = true;
    for (int level = 0; remaining > 0 && level <= LAST_LEVEL; ++level, --remaining) {
      // Replaces the whole record, so the attempts go back to their default.
      LevelAt(season, level) = {.Score = CHEAT_SCORE, .Stars = 3};
    }
    int bag = 0;
    // Runs after the season's levels are filled in, because the bags are judged by the stars just
    // given.
    for (bool& isOpened : SeasonAt(season).OpenedBags)
      isOpened = GetStarsForSeason(season) >= GetStarsForBag(bag++);
  }
  WriteUserData();
}

}  // namespace bw
