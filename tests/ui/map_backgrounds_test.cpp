/*
 * Checks how the map gets the background of its sixth season: from a downloaded bundle, from the
 * cached file or from the built-in picture. A sandbox plays the content server, and its records
 * show how many requests the game made. The position of level 103, the third of that season, tells
 * which background is in use, because each source puts it elsewhere.
 */
#include "base/cipher.h"
#include "base/text.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "platform/network.h"
#include "support/sandbox_process.h"
#include "ui/map/map_back_info.h"
#include "ui/screen_test.h"

namespace bw {
namespace {

constexpr const char* PICTURE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="312" height="277"><circle r="99" fill="teal"/></svg>)";
// Where the first built-in background has its third level.
constexpr Vec2 BUILT_IN_PLACE{-940, 486};

// The coordinates go in as raw JSON, so a caller can also pass broken ones. The picture is put in
// quotes.
std::string Bundle(const std::string& coords, const std::string& back = Cipher::ToBase64(PICTURE)) {
  return R"({"MapBackInfo": {"Back": ")" + back + R"(", "LevelCoords": )" + coords + "}}";
}

// More places than a season has levels.
std::string SoundBundle() {
  std::vector<std::string> places;
  // The places are 100 apart from -1200, so the third, with i = 2, is at -1000. The tests look for
  // that value.
  for (int i = 0; i < 25; ++i) places.push_back(Format("[{0}, 7]", i * 100 - 1200));
  return Bundle("[" + Join(places, ",") + "]");
}

class MapBackgroundsTest : public ScreenTest {
 protected:
  MapBackgroundsTest() { options.settings.Edit("content").Set("url", sandbox.Config()["content"]["url"]); }
  // The sandbox is a member here and is destroyed before the base class, so the game has to quit
  // first, while its server still runs.
  ~MapBackgroundsTest() override { QuitGame(); }

  void PublishSixthSeason(const std::string& bundle) {
    sandbox.Control("content", "put",
                    Json::Object({{"path", "mobile/bundles/Linux/mapbackinfo6.bundle"}, {"text", bundle}}));
  }
  size_t Downloads() const { return sandbox.Records("content", "mapbackinfo6").size(); }
  static std::string CacheFile() {
    return Files::Join(GetDataFolder(), "backgrounds/v8/mapbackinfo6.bundle");
  }
  Vec2 ThirdLevelOfSixthSeason() {
    game->Wait(0.1f);
    return NodeAt("Level103").position;
  }

  SandboxProcess sandbox;
};

TEST_F(MapBackgroundsTest, ABundleIsDownloadedOnceAndAgainOnlyWhenItsFileIsDamaged) {
  PublishSixthSeason(SoundBundle());
  StartOnMap(102);
  EXPECT_EQ(ThirdLevelOfSixthSeason(), (Vec2{-1000, 7}));
  EXPECT_NEAR(Distance(NodeAt("Marker").WorldPosition(), NodeAt("Level103").WorldPosition()), 0, 1);

  // The restart keeps the data folder, and with it the cached file, so the count of downloads
  // stays at one.
  StartOnMap(102);
  EXPECT_EQ(ThirdLevelOfSixthSeason(), (Vec2{-1000, 7}));
  EXPECT_EQ(Downloads(), 1u);

  // A lone brace is no valid JSON, which forces a second download.
  ASSERT_TRUE(Files::Write(CacheFile(), "{"));
  StartOnMap(102);
  EXPECT_EQ(ThirdLevelOfSixthSeason(), (Vec2{-1000, 7}));
  EXPECT_EQ(Downloads(), 2u);
}

TEST_F(MapBackgroundsTest, ABuiltInBackgroundStaysWhenNoSoundBundleCanBeHad) {
  sandbox.Fault("content", "refuse", Json::Object({{"match", "mapbackinfo6"}, {"status", 404}}));
  StartOnMap(102);
  EXPECT_EQ(ThirdLevelOfSixthSeason(), BUILT_IN_PLACE);

  PublishSixthSeason("<html>Please sign in to the network</html>");
  OpenScreen(*game, "map");
  EXPECT_EQ(ThirdLevelOfSixthSeason(), BUILT_IN_PLACE);
  // The sign-in page must not reach the cache, or later starts would find it there.
  EXPECT_FALSE(Files::Exists(CacheFile()));

  PublishSixthSeason(SoundBundle());
  GetNetwork().OverrideReachable(false);
  OpenScreen(*game, "map");
  EXPECT_EQ(ThirdLevelOfSixthSeason(), BUILT_IN_PLACE);
  // The first two arrivals made one request each. The third, without a network, made none,
  // although a sound bundle was waiting.
  EXPECT_EQ(Downloads(), 2u);
}

TEST_F(MapBackgroundsTest, FinishingTheFifthSeasonFetchesTheSixthAhead) {
  PublishSixthSeason(SoundBundle());
  StartGame();
  SkipLevels(99);
  // Seasons and levels count from 0 here: after 99 skipped levels this is the hundredth, the last
  // of the fifth season. The map is not opened, so the file can only come from fetching ahead.
  UserDataHolder::EndBattle({.IsWin = true, .LevelNumber = 19, .Season = 4, .Points = 100});
  EXPECT_TRUE(game->WaitUntil([] { return Files::Exists(CacheFile()); }));
}

TEST_F(MapBackgroundsTest, AMalformedBundleGivesNoInfo) {
  StartEngine();
  // Of the 25 places, the 20 that a season needs are kept.
  EXPECT_EQ(MapBackInfo::FromBundle(SoundBundle())->LevelCoords.size(), 20u);
  // The cases go from the outside in: no text, a wrong root, a wrong member, then coordinates that
  // are no list, too short, not numeric or enormous, and last a picture that is a file path or
  // decodes to something else.
  for (const std::string& bundle :
       {std::string(), std::string("[]"), std::string(R"({"MapBackInfo": 3})"), Bundle("7"), Bundle("[[1]]"),
        Bundle(R"([["a", 1]])"), Bundle("[[1e30, 0]]"), Bundle("[]", "../../assets/art/map/map_1.svg"),
        Bundle("[]", Cipher::ToBase64("no picture"))}) {
    EXPECT_EQ(MapBackInfo::FromBundle(bundle), nullptr) << bundle;
  }
}

}  // namespace
}  // namespace bw
