/*
 * Plays one long offline story through text commands: a first start, a win, five losses, refilled
 * lives, a coin purchase, the rest of the first season, then a quit and a second start. Each
 * helper sends its lines through Run, which throws when a line is refused, and reads the outcome
 * back from the state and the UserData store. The steps depend on each other: coins, lives and the
 * open windows carry over from one to the next, so a changed step shifts the expected numbers
 * after it.
 */
#include <gmock/gmock.h>

#include "app/app_controller.h"
#include "base/text.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"
#include "support/fixtures.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A new player's first days, lived through the lines that drive takes. The levels are stand-ins that the bot
// always wins or always loses, so that the journey does not depend on how the real ones are balanced.
class OfflineJourney : public GameTest {
 protected:
  void Launch() {
    StartEngine().Launch();
    Run("settle");
  }

  // The state in the error is fetched straight from the driver, not through this method, so a
  // refused "state" cannot recurse.
  Json Run(const std::string& line) {
    const Json reply = Driver(*game).Run(line);
    if (!reply.GetBool("ok")) {
      throw std::runtime_error(
          Format("{0}: {1} in {2}", line, reply.Dump(), Driver(*game).Run("state").Dump()));
    }
    return reply;
  }
  void Tap(const std::string& control) {
    Run("tap " + control);
    Run("settle");
  }
  std::vector<std::string> State(std::string_view list) { return Run("state").GetStrings(list); }
  std::string Screen() { return Run("state").GetString("screen"); }
  // The list runs from the bottom window to the top one, so the last is what a tap meets; an empty
  // string means that no window is open.
  std::string TopWindow() { return State("windows").empty() ? "" : State("windows").back(); }
  Json Progress() { return Run("store UserData")["value"]; }

  // Fills both seasons with 20 copies of one level, replacing what an earlier call put there.
  // Numbers restart at 1 in each season, while the map counts on: its Level22 is number 2 of
  // season 2.
  static void UseLevels(const std::string& fixture) {
    const SeasonLevel level = SeasonsJsonParser::ParseLevelText(ReadFixture("journey/" + fixture + ".json"));
    for (const int number : {1, 2}) {
      Season season;
      season.number = number;
      season.levels.assign(20, level);
      for (int next = 1; SeasonLevel & each : season.levels) each.number = next++;
      AppController::GetInstance().GetLevelLoader().OverrideSeason(std::move(season));
    }
  }

  void PlayUntilAWindowOpens() {
    Run("autoplay");
    Run("settle");
  }

  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test too.
  void WinAndReturnToTheMap() {
    PlayUntilAWindowOpens();
    if (TopWindow() == "FlowerEventReward") {
      Tap("Open");
      Tap("Close");
      ++flowerChests;
    }
    ASSERT_EQ(TopWindow(), "WinLevel");
    Tap("Next");
    if (TopWindow() == "Rate") Tap("Close");
    ASSERT_EQ(Screen(), "map");
  }

  void LoseLevel(const std::string& button) {
    Tap(button);
    Tap("Play");
    PlayUntilAWindowOpens();
    ASSERT_EQ(TopWindow(), "EndMoves");
    Tap("Close");
    ASSERT_EQ(TopWindow(), "LooseLevel");
    Tap("Close");
    ASSERT_EQ(Screen(), "map");
  }

  // Answers the coins in the bag.
  int OpenTheBag() {
    const int before = Progress().GetInt("coins");
    Tap("Get");
    EXPECT_EQ(TopWindow(), "Treasure");
    Tap("Close");
    if (TopWindow() == "MapBagHint") Tap("Close");
    return Progress().GetInt("coins") - before;
  }

  // The clock moves while the game is paused, so the time counts as spent away; the wait then
  // gives the resumed game frames to act on it.
  void PassTime(int seconds) {
    Run("pause");
    Run(Format("clock {0}", seconds));
    Run("resume");
    Run("wait 2");
  }

  int flowerChests = 0;
};

TEST_F(OfflineJourney, FromTheFirstStartIntoTheSecondSeasonAndBackAfterARestart) {
  Launch();
  EXPECT_THAT(State("windows"), ElementsAre("Startup"));
  Tap("Close");
  ASSERT_EQ(Screen(), "menu");

  UseLevels("sure_win");
  Tap("Play");
  Tap("Close");
  ASSERT_EQ(Screen(), "game");
  ASSERT_NO_FATAL_FAILURE(WinAndReturnToTheMap());
  EXPECT_THAT(State("windows"), ElementsAre("EverydayGift", "LevelStart"));
  Tap("Close");
  while (!TopWindow().empty()) Tap("Close");
  EXPECT_EQ(Progress().GetInt("coins"), 1010);

  UseLevels("sure_loss");
  // Lives are read before each loss, 5 down to 1, so the loop ends with none and Level2 offers
  // BuyLives instead of a start.
  for (int life = 5; life > 0; --life) {
    EXPECT_EQ(Progress().GetInt("lives"), life);
    ASSERT_NO_FATAL_FAILURE(LoseLevel("Level2"));
  }
  EXPECT_THAT(State("windows"), ElementsAre("CrossPromo"));
  Tap("Close");
  Tap("Level2");
  EXPECT_THAT(State("windows"), ElementsAre("BuyLives"));
  Tap("Restore");
  EXPECT_EQ(Progress().GetInt("lives"), 5);
  // The refill cost 300 of the 1010 coins; the tiny pack below brings the same 300 back.
  EXPECT_EQ(Progress().GetInt("coins"), 710);
  ASSERT_NO_FATAL_FAILURE(LoseLevel("Level2"));
  PassTime(1800);
  EXPECT_THAT(State("texts"), Contains("Full"));

  Tap("Coins");
  Tap("TinyCoinPack/Buy");
  EXPECT_THAT(State("windows"), ElementsAre("Reward"));
  Tap("Close");
  EXPECT_EQ(Progress().GetInt("coins"), 1010);

  UseLevels("sure_win");
  Tap("Level2");
  std::vector<int> bags;
  // Nothing here taps a level button: after each win the next level's window is already open.
  // Winning level 20 ends the season, so ItemFound stands there instead.
  for (int level = 2; level <= 20; ++level) {
    ASSERT_THAT(State("texts"), Contains(Format("Level {0}", level)));
    Tap("Play");
    ASSERT_NO_FATAL_FAILURE(WinAndReturnToTheMap());
    if (level == 10) {
      EXPECT_EQ(TopWindow(), "FlowerEventBriefing");
      Tap("Close");
    }
    if (TopWindow() == "MapBagHint") bags.push_back(OpenTheBag());
    if (level == 16) {
      Run("wait 2");
      EXPECT_EQ(TopWindow(), "Sale");
      Tap("Close");
    }
  }
  EXPECT_THAT(bags, ElementsAre(100, 200, 300));
  EXPECT_EQ(flowerChests, 2);
  EXPECT_THAT(State("windows"), ElementsAre("ItemFound"));
  Tap("Close");
  Tap("Play");
  ASSERT_NO_FATAL_FAILURE(WinAndReturnToTheMap());
  Tap("Close");

  Tap("Collection");
  EXPECT_THAT(State("texts"), IsSupersetOf({"Season 1", "60/60"}));
  Tap("Exit");
  Tap("Exit");
  Tap("Settings");
  Tap("Music");
  Tap("Close");
  Tap("Exit");
  const Json left = Progress();
  // Run rather than Tap, which would go on to settle a game that is quitting.
  Run("tap Quit");
  EXPECT_TRUE(game->GetEngine().quitRequested);

  // Taken before Launch replaces the game, so the second start does not fall before the times
  // already played through.
  options.now = game->WallClock().UtcNow();
  Launch();
  EXPECT_THAT(State("windows"), IsEmpty());
  EXPECT_EQ(game->Music(), "");
  for (const char* key : {"coins", "lives", "seasons"}) {
    ASSERT_TRUE(left.Has(key)) << key;
    EXPECT_TRUE(Progress()[key] == left[key]) << key;
  }
  Tap("Play");
  Tap("Skip");
  EXPECT_THAT(State("windows"), IsEmpty());
  EXPECT_THAT(State("buttons"), Contains("Level22"));
  EXPECT_THAT(State("texts"), IsSupersetOf({"3/20", "1740"}));
}

}  // namespace
}  // namespace bw
