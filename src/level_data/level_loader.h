#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bw {

struct Season;
struct SeasonLevel;

// The game's one source of levels. Seasons are read when first asked for, and the last few are kept.
// What it hands out stays valid for as long as the caller holds it, whatever leaves the cache.
class LevelLoader {
 public:
  // Reads the collection image names and empties the cache.
  void LoadLevels();
  // Picks up the image names that a season download has stored.
  void UpdateCollection();

  static std::vector<std::string> BuiltInCollectionImages();

  // The name of a season's collection image. Throws LevelDataError for an index outside the list.
  const std::string& GetItemStorageName(int seasonIndex) const;

  // Null when the season has no readable source.
  std::shared_ptr<const Season> GetSeason(int seasonIndex);
  // Null when there is no such season or level.
  std::shared_ptr<const SeasonLevel> FindLevel(int seasonIndex, int levelIndex);
  // The same, but throws LevelDataError then.
  std::shared_ptr<const SeasonLevel> GetLevel(int seasonIndex, int levelIndex);

  // Serves this season in place of the one with its number from now on. For tools and tests.
  void OverrideSeason(Season season);
  void ClearOverrides();

  // Goes to the source every time. Null when there is none, or when it is malformed, which is logged.
  static std::shared_ptr<const Season> LoadSeasonFromDisk(int seasonIndex);

 private:
  static constexpr std::size_t CACHED_SEASONS = 5;

  std::deque<std::shared_ptr<const Season>> _seasons;  // Oldest first; a hit doesn't make a season younger.
  std::map<int, std::shared_ptr<const Season>> _overrides;  // By season number.
  std::vector<std::string> _collection_images;
};

}  // namespace bw
