/*
 * Checks how downloaded seasons reach the game: which replies are accepted, how far the season
 * count rises, and when the game goes back to its built-in data. A test sets the server's reply,
 * starts the game so that the download runs, and then reads the count, the stored files or the
 * recorded sync date. The last two tests check the text form of a stored season without a running
 * game. Seasons carry numbers from 1 but are looked up by index from 0, so season 266 is index
 * 265.
 */
#include "harness/level_control.h"
#include "level_data/download/remote_seasons_loader.h"
#include "level_data/download/stored_season.h"
#include "level_data/level_data_error.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"
#include "platform/files.h"
#include "server/online_test.h"

namespace bw {
namespace {

class SeasonsTest : public OnlineTest {
 protected:
  // The first built-in season's first two levels under another number, with 77 moves.
  static Json Document(int number) {
    Json season = Json::Parse(Files::Read(Files::FindAssetsFolder() + "/seasons/Season1.json").value());
    season.Set("season", number).Set("collection_image", "img/prize" + std::to_string(number) + ".png");
    season.Edit("levels").EditItems().resize(2);
    // The built-in first level has another number of moves, so 77 shows that a level came from a
    // download.
    for (Json& level : season.Edit("levels").EditItems()) level.Set("moves", 77);
    return season;
  }

  void Publish(const Json& season) {
    sandbox.Control("server", "season", Json::Object({{"season", season}}));
  }
  void ReplyWith(const Json& seasons) {
    Replace("seasons", Json::Object({{"success", true}, {"data", seasons}}).Dump());
  }
  int64_t LastSync() { return sandbox.Records("server", "seasons").back()["params"].GetLong("lastSync"); }
  static int MovesOf(int season) { return AppController::GetInstance().LoadLevel(season, 0)->terms.moves; }
};

TEST_F(SeasonsTest, NewSeasonsCountUpToTheFirstGap) {
  // Five hours are 18,000,000 ms, far beyond the 30,000 allowed below, so a sync date taken in
  // local time would fail.
  options.zoneOffset = TimeSpan::FromHours(5);
  // Out of order and without 267: both are stored, but the count goes from 265 to 266 and stops at
  // the gap.
  ReplyWith(Json::Array({Document(268), Document(266)}));
  Start();
  EXPECT_EQ(AppController::GetSeasonsCount(), 266);
  EXPECT_EQ(AppController::GetInstance().GetItemStorageName(265), "prize266");
  EXPECT_TRUE(RemoteSeasonsLoader::GetIsSeasonSaved(268));
  // At 20 levels a season the 265 built-in ones hold 5300, so this one lies in season 266.
  StartLevel(*game, 5301);
  game->Settle();
  EXPECT_EQ(FieldState().GetInt("moves"), 77);

  // Fills the gap, so that 268, stored by the earlier run, now counts too.
  Publish(Document(267));
  Start();
  EXPECT_NEAR(static_cast<double>(LastSync()), static_cast<double>(options.now.ToUnixMilliseconds()), 30'000);
  EXPECT_EQ(AppController::GetSeasonsCount(), 268);
  EXPECT_EQ(AppController::GetInstance().GetItemStorageName(267), "prize268");
}

TEST_F(SeasonsTest, AMalformedReplyChangesNothing) {
  Start();
  const int64_t builtInDate = LastSync();
  Json broken = Document(267);
  broken.Edit("levels").EditItems()[1].Set("cols", "many");
  // Text in a number field, a number below and one above the range, a season that is no object,
  // and one without levels.
  for (const Json& bad : {broken, Document(0), Document(GameConstants::MOST_SEASONS + 1), Json("text"),
                          Json::Object({{"season", 267}})}) {
    // The valid 266 comes first, yet must not be stored either: one bad season refuses the whole
    // reply.
    ReplyWith(Json::Array({Document(266), bad}));
    Start();
    EXPECT_EQ(AppController::GetSeasonsCount(), 265);
    EXPECT_FALSE(RemoteSeasonsLoader::GetIsSeasonSaved(266));
    EXPECT_EQ(RemoteSeasonsLoader::GetLastUpdateTimeMilliseconds(), builtInDate);
  }
}

TEST_F(SeasonsTest, ARepeatedSeasonStopsTheDownloadAfterTheFirst) {
  Start();
  const int64_t builtInDate = LastSync();
  Json repeat = Document(266);
  repeat.Set("collection_image", "img/other.png");
  for (Json& level : repeat.Edit("levels").EditItems()) level.Set("moves", 12);
  // Sent with 267 in front, though 266 is stored first: seasons are taken by number, not in the
  // order of the reply.
  ReplyWith(Json::Array({Document(267), Document(266), repeat}));
  Start();
  // 266 came first and is stored; its repeat ends the download before 267, and nothing is recorded.
  ASSERT_TRUE(RemoteSeasonsLoader::GetIsSeasonSaved(266));
  EXPECT_FALSE(RemoteSeasonsLoader::GetIsSeasonSaved(267));
  EXPECT_EQ(RemoteSeasonsLoader::LoadSeason(266)->levels[0].terms.moves, 77);
  EXPECT_EQ(AppController::GetSeasonsCount(), 265);
  EXPECT_EQ(RemoteSeasonsLoader::GetLastUpdateTimeMilliseconds(), builtInDate);
}

TEST_F(SeasonsTest, AFaultWhileTheReplyIsReadStillEndsTheDownload) {
  Start();
  // Set after Start, or the game's own download would already have stored 266.
  ReplyWith(Json::Array({Document(266)}));
  RemoteSeasonsLoader loader(Server());
  std::vector<float> shown;
  int completions = 0;
  loader.LoadSeasonsFromServer(
      [&](float progress) {
        shown.push_back(progress);
        // Thrown at the first progress report, before a season is stored; the download must still
        // report 1 and complete once.
        if (progress == 0) throw std::runtime_error("the loading bar is gone");
      },
      [&] { ++completions; });
  ASSERT_TRUE(game->WaitUntil([&] { return completions > 0; }));
  game->Wait(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(shown, testing::ElementsAre(0, 1));
  EXPECT_FALSE(RemoteSeasonsLoader::GetIsSeasonSaved(266));
}

TEST_F(SeasonsTest, TheServerSendsEachPublishedSeasonOnce) {
  Json again = Document(266);
  again.Set("collection_image", "again.png");
  // The second 266 takes the place of the first on the server. Were both sent, the repeat would
  // end the download and the count would stay at 265.
  for (const Json& season : {Document(266), Document(267), again}) Publish(season);
  Start();
  EXPECT_EQ(AppController::GetSeasonsCount(), 267);
  EXPECT_EQ(AppController::GetInstance().GetItemStorageName(265), "again");
}

TEST_F(SeasonsTest, ADamagedFileFallsBackToTheBuiltInSeason) {
  ReplyWith(Json::Array({Document(1)}));
  Start();
  EXPECT_EQ(MovesOf(0), 77);
  const std::string path = RemoteSeasonsLoader::GetCompleteSeasonPath(1);
  const std::string whole = Files::Read(path).value();
  for (const std::string& damaged : {whole.substr(0, 400), std::string("?"), std::string()}) {
    ASSERT_TRUE(Files::Write(path, damaged));
    Start();
    EXPECT_NE(MovesOf(0), 77);
  }
}

TEST_F(SeasonsTest, AnotherVersionStartsClean) {
  ReplyWith(Json::Array({Document(266)}));
  Start();
  // Leaves a foreign file in a folder beside the stored seasons, so the cleaning meets more than
  // its own files.
  ASSERT_TRUE(Files::Write(RemoteSeasonsLoader::GetCompleteSeasonPath(1) + "00/stranger", "x"));
  options.settings.Set("application", Json::Object({{"version", "9.0.0"}}));
  Start();
  EXPECT_EQ(AppController::GetSeasonsCount(), 265);
  EXPECT_FALSE(RemoteSeasonsLoader::GetIsSeasonSaved(266));
}

TEST(StoredSeasonTest, KeepsEveryFieldInItsForm) {
  Season season = SeasonsJsonParser::ParseSeasonText(
      Files::Read(Files::FindAssetsFolder() + "/seasons/Season1.json").value());
  // 0.1f has to be written as 0.1, not as the longer digits of the same value widened to double.
  season.levels[0].generator.moleInfo.weights = {{ColorType{1}, 0.1f}};
  season.levels[0].generator.moleInfo.superTiles = {{SuperTileType{1}, true}};
  const std::string text = StoredSeason::Write(season);
  EXPECT_THAT(
      text,
      testing::HasSubstr(
          R"("moleInfo":{"active":false,"weights":{"_k":[1],"_v":[0.1]},"isSuperTileAvailable":false,"superTiles":{"_k":[1],"_v":[true]},"moleDropWeight":)"));

  const Season read = StoredSeason::Read(text);
  EXPECT_EQ(read.levels[0].generator.moleInfo.weights, season.levels[0].generator.moleInfo.weights);
  EXPECT_EQ(read.levels[0].items[3].items, season.levels[0].items[3].items);
  EXPECT_EQ(StoredSeason::Write(read), text);
}

TEST(StoredSeasonTest, RebuildsATableOnlyFromBothItsLists) {
  const Season read = StoredSeason::Read(R"({"number":3,"levels":[{"cols":0,"rows":0,
      "tasks":{"_k":[2,11,2],"_v":[5,6]},
      "generator":{"dropCount":{"_k":[0]},"steep":{"_k":[0,1],"_v":[4,7,9]}}}]})");
  const SeasonLevel& level = read.levels.at(0);
  // The repeated key keeps the default that its missing value gave it, in its first place.
  EXPECT_EQ(level.tasks, (TaskCount{{TaskType::TileRed, 0}, {TaskType::BottomItem, 6}}));
  EXPECT_TRUE(level.generator.dropCount.empty());
  // The third value, 9, has no key and is dropped.
  EXPECT_EQ(level.generator.steep, (DropCount{{DropItemType{0}, 4}, {DropItemType{1}, 7}}));
  // A key list of the wrong kind is an error, unlike the missing value list above, which leaves
  // its table empty.
  EXPECT_THROW(StoredSeason::Read(R"({"number":3,"levels":[{"tasks":{"_k":{},"_v":[]}}]})"), LevelDataError);
}

}  // namespace
}  // namespace bw
