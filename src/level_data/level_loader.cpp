/*
 * Finds a season by trying the overrides, then a small cache, then a stored download, and last the
 * built-in resource. Level lookups go through the same path and share ownership of the whole
 * season. Indexes count from 0 while season numbers count from 1, so the code converts between
 * them.
 */
#include "level_data/level_loader.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/services.h"
#include "level_data/download/remote_seasons_loader.h"
#include "level_data/level_data_error.h"
#include "level_data/seasons_json_parser.h"
#include "progress/player_prefs_saver.h"

namespace bw {

// Overrides are left in place; only ClearOverrides drops them.
void LevelLoader::LoadLevels() {
  UpdateCollection();
  _seasons.clear();
}

void LevelLoader::UpdateCollection() {
  auto saved = PlayerPrefsSaver::GetCollectionImages();
  _collection_images = saved ? std::move(*saved) : BuiltInCollectionImages();
}

std::vector<std::string> LevelLoader::BuiltInCollectionImages() {
  return GetResources().GetJson("config/CollectionImages.json").GetStrings("collectionImageName");
}

// The reference points into the list, so it holds only until the next UpdateCollection or
// LoadLevels. The error text counts from 1: index 0 is reported as season 1.
const std::string& LevelLoader::GetItemStorageName(int seasonIndex) const {
  if (seasonIndex < 0 || seasonIndex >= std::ssize(_collection_images)) {
    throw LevelDataError(Format("Season {0} has no collection image", seasonIndex + 1));
  }
  return _collection_images[static_cast<std::size_t>(seasonIndex)];
}

std::shared_ptr<const Season> LevelLoader::GetSeason(int seasonIndex) {
  const int number = seasonIndex + 1;
  if (const auto found = _overrides.find(number); found != _overrides.end()) return found->second;
  for (const auto& season : _seasons) {
    if (season->number == number) return season;
  }
  auto season = LoadSeasonFromDisk(seasonIndex);
  // A failure isn't cached, so the next call looks at the sources again.
  if (!season) return nullptr;
  _seasons.push_back(season);
  // With five seasons held, a sixth pushes out the one loaded first, even if it was used a moment
  // ago.
  if (_seasons.size() > CACHED_SEASONS) _seasons.pop_front();
  return season;
}

std::shared_ptr<const SeasonLevel> LevelLoader::FindLevel(int seasonIndex, int levelIndex) {
  const auto season = GetSeason(seasonIndex);
  if (!season || levelIndex < 0 || levelIndex >= std::ssize(season->levels)) return nullptr;
  // Points at the level but shares ownership of the season, so the level outlives the season's
  // removal from the cache.
  return {season, &season->levels[static_cast<std::size_t>(levelIndex)]};
}

std::shared_ptr<const SeasonLevel> LevelLoader::GetLevel(int seasonIndex, int levelIndex) {
  if (auto level = FindLevel(seasonIndex, levelIndex)) return level;
  throw LevelDataError(Format("There is no level {0} of season {1}", levelIndex + 1, seasonIndex + 1));
}

void LevelLoader::OverrideSeason(Season season) {
  // The number is taken first because the next line moves the season away.
  const int number = season.number;
  _overrides[number] = std::make_shared<const Season>(std::move(season));
}

void LevelLoader::ClearOverrides() {
  _overrides.clear();
}

std::shared_ptr<const Season> LevelLoader::LoadSeasonFromDisk(int seasonIndex) {
  // A damaged stored file gives way to the built-in season, rather than leave the map without its levels.
  if (auto stored = RemoteSeasonsLoader::LoadSeason(seasonIndex + 1)) {
    return std::make_shared<const Season>(std::move(*stored));
  }
  const std::string path = Format("seasons/Season{0}.json", seasonIndex + 1);
  const auto text = GetResources().ReadText(path);
  if (!text) return nullptr;
  try {
    return std::make_shared<const Season>(SeasonsJsonParser::ParseSeasonText(*text));
  } catch (const LevelDataError& error) {
    Log::Error(Format("{0}: {1}", path, error.what()));
    // Only LevelDataError ends as null here; any other exception goes on to the caller.
    return nullptr;
  }
}

}  // namespace bw
