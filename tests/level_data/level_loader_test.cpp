/*
 * Checks the loader's season cache, overrides and stored files, with pointer comparison as the
 * main tool: the same pointer means a cached object, another one a fresh load. Every test gets a
 * new fixture, which starts the engine before it loads the levels.
 */
#include "level_data/level_loader.h"

#include "level_data/download/remote_seasons_loader.h"
#include "level_data/level_data_error.h"
#include "level_data/season.h"
#include "progress/player_prefs_saver.h"
#include "support/game_test.h"

namespace bw {
namespace {

class LevelLoaderTest : public GameTest {
 protected:
  LevelLoaderTest() {
    StartEngine();
    loader.LoadLevels();
  }

  LevelLoader loader;
};

TEST_F(LevelLoaderTest, ALevelIsSharedAndOutlivesTheCache) {
  const auto level = loader.GetLevel(0, 19);
  EXPECT_EQ(loader.GetLevel(0, 19), level);
  // Loading again empties the cache. The pointer held here keeps the old level alive, so the new
  // one cannot land at the same address and the comparison below means something.
  loader.LoadLevels();
  EXPECT_NE(loader.GetLevel(0, 19), level);
  EXPECT_EQ(level->number, 20);
}

TEST_F(LevelLoaderTest, TheSixthSeasonPushesOutTheOldestHoweverLatelyItWasUsed) {
  const auto first = loader.GetSeason(0);
  for (int index = 1; index < 5; ++index) loader.GetSeason(index);
  EXPECT_EQ(loader.GetSeason(0), first);
  loader.GetSeason(5);
  EXPECT_NE(loader.GetSeason(0), first);
}

TEST_F(LevelLoaderTest, AMissingSeasonIsNoneAndTakesNoPlaceInTheCache) {
  const auto first = loader.GetSeason(0);
  // Ten misses are twice the five places, so season 0 would be pushed out if a miss were stored.
  for (int index = 900; index < 910; ++index) EXPECT_EQ(loader.GetSeason(index), nullptr);
  EXPECT_EQ(loader.GetSeason(0), first);
  EXPECT_THROW(loader.GetLevel(900, 0), LevelDataError);
  EXPECT_THROW(loader.GetLevel(0, 20), LevelDataError);
}

TEST_F(LevelLoaderTest, TheSixthSeasonPushesOutTheFirstThatCameEvenIfItWasJustUsed) {
  for (int number = 1; number <= 6; ++number)
    RemoteSeasonsLoader::SaveSeason({.number = number, .description = "stored", .levels = {SeasonLevel()}});
  const auto first = loader.GetSeason(0);
  const auto second = loader.GetSeason(1);
  EXPECT_EQ(first->description, "stored") << "a stored file wins over the built-in season";
  for (int index = 2; index < 5; ++index) loader.GetSeason(index);
  EXPECT_EQ(loader.GetSeason(0), first);

  loader.GetSeason(5);
  // Season 1 must be asked for first: season 0 is loaded anew on the next line and would push out
  // season 1, by then the oldest.
  EXPECT_EQ(loader.GetSeason(1), second);
  EXPECT_NE(loader.GetSeason(0), first);
}

TEST_F(LevelLoaderTest, AnOverrideWinsOverACachedSeason) {
  loader.GetSeason(0);
  loader.OverrideSeason({.number = 1, .description = "trial"});
  EXPECT_EQ(loader.GetSeason(0)->description, "trial");
  loader.ClearOverrides();
  EXPECT_EQ(loader.GetSeason(0)->levels.size(), 20u);
}

TEST_F(LevelLoaderTest, SavedCollectionImagesWinOverTheBuiltInOnes) {
  EXPECT_FALSE(loader.GetItemStorageName(264).empty());
  EXPECT_THROW(loader.GetItemStorageName(265), LevelDataError);
  // 266 names make 265 the last index, one past the end of the built-in list.
  PlayerPrefsSaver::WriteCollectionImages(std::vector<std::string>(266, "kettle"));
  loader.UpdateCollection();
  EXPECT_EQ(loader.GetItemStorageName(265), "kettle");
}

}  // namespace
}  // namespace bw
