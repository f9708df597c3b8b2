/*
 * Whole levels are played by a bot to check how wins, losses, replays and side levels move the
 * flower, the winning streak and their prizes. StartFarAlong puts the player deep into the map and
 * swaps in levels that are sure to be won. RecordWins moves progress on without play, so a test
 * can stop one win short of a checkpoint and play only the deciding level. Results are read from
 * the open windows, the saved records and the tiles on the field.
 */
#include "engine/widgets/slider.h"
#include "events/flower/flower_event_reward_window.h"
#include "events/rumble/royal_rumble_reward_window.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "harness/bot/autoplay.h"
#include "harness/bot/bot.h"
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "level/tutorials/field_tutorials_contoller.h"
#include "level_data/level_loader.h"
#include "level_data/seasons_json_parser.h"
#include "live_event_test.h"
#include "support/fixtures.h"
#include "support/level_sketch.h"

namespace bw {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using enum WindowType;

// Plays plain stand-in levels in a season where nothing is taught.
class EventPlay : public LiveEventTest {
 protected:
  static constexpr int SEASON = 250;
  // A season has 20 levels, so this is 250 * 20 + 1 = 5001, the first level of the season with
  // index 250.
  static constexpr int FIRST = SEASON * 20 + 1;

  void StartFarAlong() {
    StartGame();
    // Passes levels up to and including FIRST. Playing FIRST is therefore a replay, and the first
    // new level is FIRST + 1.
    SkipLevels(FIRST);
    // The following season is needed as well: after 19 more wins the next new level is 5021, which
    // already belongs to it.
    for (const int index : {SEASON, SEASON + 1, SideLevelsController::SEASON_INDEX}) {
      Season season;
      season.number = index + 1;
      season.levels.assign(20, SeasonsJsonParser::ParseLevelText(ReadFixture("journey/sure_win.json")));
      // All twenty are copies of one level, so each is given its own number from 1 to 20.
      for (int next = 1; SeasonLevel & level : season.levels) level.number = next++;
      AppController::GetInstance().GetLevelLoader().OverrideSeason(std::move(season));
    }
  }

  void Play(int number) {
    StartLevel(*game, number);
    game->Settle();
  }
  void PlayNewLevel() {
    // Asks for the opened level at each call, so wins recorded in between move it on.
    const OpenedLevelData next = UserDataHolder::GetOpenedLevel();
    Play(AppController::GetReadableLevelNumber(next.OpenedSeason, next.OpenedLevel));
  }
  void WinWithoutWaiting() {
    Bot bot(1);
    Autoplay(*game, bot);
    // Returns as soon as the first window is up, while the win is still being presented. Tests use
    // this to look at what is already saved or shown at that moment.
    ASSERT_TRUE(game->WaitUntil([] { return !Windows().empty(); }));
  }
  void Win() {
    WinWithoutWaiting();
    game->Settle();
  }

  static std::ptrdiff_t CountTiles(FigureType kind) {
    // Goes by the tile's super type, so ordinary tiles are not counted for the kinds asked about
    // here.
    return std::ssize(RequireField().GetBoard().Where<Tile>(
        COLUMN_BY_COLUMN, [kind](const Tile& tile) { return tile.GetSuperType() == kind; }));
  }
};

TEST_F(EventPlay, EventsOpenAtLevelElevenAndCloseTowardsTheEndOfTheMap) {
  StartGame();
  // The number of levels before the last season. With 18 more passed the next is that season's
  // 19th and the rumble is still open. With 19 passed only the final level is left and it is
  // closed.
  const int lastSeason = (AppController::GetSeasonsCount() - 1) * 20;
  const struct {
    int passed;
    bool flower, rumble;
  } cases[] = {{9, false, false},
               {10, true, true},
               {lastSeason - 1, true, true},
               {lastSeason + 1, false, true},
               {lastSeason + 18, false, true},
               {lastSeason + 19, false, false}};
  for (const auto& [passed, flower, rumble] : cases) {
    // `passed` counts finished levels, so 10 means that the eleventh is next.
    SkipLevels(passed);
    EXPECT_EQ(Flower().IsEventAvailable(), flower) << passed;
    EXPECT_EQ(Rumble().IsEventAvailable(), rumble) << passed;
  }
}

TEST_F(EventPlay, TheMapAnnouncesEachEventOnceAndEveryChangeOfTheStreak) {
  StartOnMap(30);
  EXPECT_THAT(Windows(), IsEmpty());
  // After a week both events are new to the player. The first visit to the map announces them, the
  // second must not.
  StayAway(TimeSpan::FromDays(7));
  OpenScreen(*game, "map");
  EXPECT_THAT(Windows(), IsSupersetOf({FlowerEventBriefing, RoyalRumbleInfo}));
  OpenScreen(*game, "map");
  EXPECT_THAT(Windows(), Each(Not(AnyOf(FlowerEventBriefing, RoyalRumbleInfo))));
  // Away with the gifts for the week's absence.
  SkipLevels(30);
  OpenScreen(*game, "map");
  EXPECT_THAT(game->Buttons(), Not(Contains("SideLevels")));
  Press("RoyalRumble");
  game->TapAt({0, 1300});
  EXPECT_THAT(Windows(), IsEmpty());

  RecordWins(2);
  Rumble().TryToOpenEventInfoWindow();
  game->Wait(0.5f);
  game->Tap("Close");
  game->Settle();
  ASSERT_THAT(Windows(), ElementsAre(RoyalRumbleInfo));
  // Two wins in a row fill half of the streak's bar.
  EXPECT_EQ(NodeAt("Streak").RequireComponent<Slider>().Value(), 0.5f);
  Press("Close");

  // Makes 20 wins in all, which completes the flower. The rumble's request now opens nothing, and
  // the two requests for the flower give a single window.
  RecordWins(18);
  Rumble().TryToOpenEventInfoWindow();
  for (int visit = 0; visit < 2; ++visit) Flower().TryToOpenEventInfoWindow();
  game->Settle();
  EXPECT_THAT(Windows(), ElementsAre(FlowerEventBriefing));
  EXPECT_THAT(game->Texts(), Contains("Your flower is in full bloom. Well done!"));
}

TEST_F(EventPlay, FirstWinsGrowTheFlowerAndReplaysDoNot) {
  StartFarAlong();
  PlayNewLevel();
  Win();
  EXPECT_THAT(Windows(), ElementsAre(WinLevel));
  // The first chest comes at three wins, so one win leaves two to go.
  EXPECT_THAT(game->Texts(), Contains("Next chest: 2 levels"));
  EXPECT_FALSE(NodeAt("WinLevelWindow/Shining").IsActiveSelf());
  // The level just won, now a replay: both counters must stay at 1.
  Play(FIRST + 1);
  Win();
  EXPECT_EQ(FlowerCount(), 1);
  EXPECT_EQ(Streak(), 1);
}

TEST_F(EventPlay, ACheckpointIsSavedBeforeItsChestOpens) {
  StartFarAlong();
  // Two wins are recorded, so the level played next is the third and reaches the checkpoint.
  RecordWins(2);
  const int coins = UserDataHolder::GetCoins();
  const int pitchforks = UserDataHolder::GetBonus(BonusTypes::SingleTile);
  PlayNewLevel();
  WinWithoutWaiting();
  // Read from the store while the win is still on its way to the screen. The coins must be there
  // already, so that quitting before the chest is opened loses nothing.
  EXPECT_EQ(Stored("UserData", "store").GetInt("coins"), coins + 50);
  EXPECT_EQ(FlowerCount(), 3);

  game->Settle();
  ASSERT_THAT(Windows(), ElementsAre(WinLevel, FlowerEventReward));
  // The chest just reached stays lit on the bar.
  EXPECT_TRUE(NodeAt("WinLevelWindow/Shining").IsActiveSelf());
  Press("Open");
  Press("Close");
  EXPECT_THAT(game->Buttons(), Contains("Next"));
  // Restarting shows that opening the chest did not pay a second time: the coins are up by 50, not
  // 100.
  QuitFor({});
  StartGame();
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 50);
  EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::SingleTile), pitchforks + 1);
}

TEST_F(EventPlay, TheCompleteFlowerGivesItsPlaceBack) {
  StartFarAlong();
  // One short of the 20 that complete the flower, so the level played next finishes it.
  RecordWins(19);
  PlayNewLevel();
  WinWithoutWaiting();
  // A fixed second and not Settle, so that the other window arrives while the win window is still
  // busy.
  game->Wait(1);
  EXPECT_TRUE(NodeAt("FlowerPanel").IsActive());
  // Being covered must not leave the win window without its buttons.
  BaseWindow* cover = WindowsController::GetInstance().ShowWindow(Info);
  game->Wait(1);
  cover->OnWindowClose();
  game->Settle();
  Press("Open");
  EXPECT_THAT(game->Texts(), Contains("2 hours"));
  Press("Close");
  // With the flower complete its panel leaves the win window, while the button to go on remains.
  EXPECT_FALSE(NodeAt("FlowerPanel").IsActive());
  EXPECT_THAT(game->Buttons(), Contains("Next"));
}

TEST_F(EventPlay, AnEmptyChestCanStillBeClosed) {
  StartGame();
  WindowsController::GetInstance()
      .ShowWindow<FlowerEventRewardWindow>(FlowerEventReward)
      ->SetRewards(FlowerEventCheckpointInfo(Json()));
  game->Settle();
  Press("Open");
  Press("Close");
  EXPECT_THAT(Windows(), IsEmpty());
}

TEST_F(EventPlay, AStreakPutsItsSupertilesOnNewLevelsOnly) {
  StartFarAlong();
  // Entry i holds the crosses and flowers expected at a streak of i. One win gives a cross, two
  // give a second, three add a flower, and a fourth adds nothing more.
  const std::pair<int, int> prizes[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 1}};
  for (const auto& [crosses, flowers] : prizes) {
    PlayNewLevel();
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_EQ(CountTiles(FigureType::Cross), crosses);
    EXPECT_EQ(CountTiles(FigureType::SuperLong), flowers);
    // Lengthens the streak and opens the next level, so the following round again plays a new one.
    RecordWins(1);
  }
  // A replay gets no supertiles, although the streak is at its longest here.
  Play(FIRST);
  EXPECT_EQ(CountTiles(FigureType::Cross), 0);

  // Four is not one of the streaks that bring something new, so the window has to close by itself.
  WindowsController::GetInstance()
      .ShowWindow<RoyalRumbleRewardWindow>(RoyalRumbleReward)
      ->Init(RequireField(), 4);
  game->Settle();
  EXPECT_THAT(Windows(), IsEmpty()) << "a streak without a checkpoint";
}

TEST_F(EventPlay, PrizesGoToHeldAndThenCoveredTilesWhenTheFreeOnesRunOut) {
  StartFarAlong();
  // A streak of three brings two crosses and a flower, one prize for each of the three tiles in
  // the sketch below.
  RecordWins(3);
  StartLevelAs(*game, SketchLevel("r # g+lock1 # b+crate1"), FIRST + 4);
  game->Settle();
  EXPECT_EQ(CountTiles(FigureType::Cross), 2);
  // The free tile and the locked one take the crosses. The crated tile in column 4 is used last
  // and gets the flower.
  EXPECT_EQ(RequireField().GetBoard().Get<Tile>({4, 0})->GetSuperType(), FigureType::SuperLong);
}

TEST_F(EventPlay, OnlyANewLevelShowsTheStreakAndWarnsOfLosingIt) {
  StartFarAlong();
  RecordWins(1);
  // One win after the skip makes FIRST + 2 the next new level, while FIRST has long been passed.
  for (const auto& [number, isNew] : {std::pair(FIRST, false), std::pair(FIRST + 2, true)}) {
    SeasonLevel level = SketchLevel("r r . r \n . . . . \n . . . . \n . . . .");
    // One move does not finish this level, so the bot ends at the window for running out of moves.
    level.terms.moves = 1;
    StartLevelAs(*game, level, number);
    game->Settle();
    Bot bot(1);
    Autoplay(*game, bot);
    game->Settle();
    ASSERT_THAT(Windows(), ElementsAre(EndMoves));
    EXPECT_EQ(NodeAt("Motivation").IsActive(), isNew);

    const BaseWindow* start = WindowsController::GetInstance().ShowWindow(LevelStart);
    game->Settle();
    EXPECT_EQ(start->GetNode().Find("Streak/Badge")->IsActive(), isNew);
  }
}

TEST_F(EventPlay, ALossOrAnExitEndsTheStreakEvenInAReplay) {
  StartFarAlong();
  RecordWins(2);
  Play(FIRST);
  // Lost in a replay, where a win would not have counted, and still the streak drops to 0.
  TaskController::Instance()->LooseBySnail();
  EXPECT_EQ(Streak(), 0);

  RecordWins(1);
  PlayNewLevel();
  // Backing out at the last question keeps the streak. Only confirming the exit ends it.
  for (const char* control : {"Settings", "Exit", "Stay"}) Press(control);
  EXPECT_EQ(Streak(), 1);
  // Opens the settings only if "Exit" is not on show, as pressing "Settings" again might close
  // them.
  if (!std::ranges::count(game->Buttons(), "Exit")) Press("Settings");
  for (const char* control : {"Exit", "Quit"}) Press(control);
  EXPECT_EQ(Streak(), 0);
}

TEST_F(EventPlay, ASideLevelCostsNoLifeWhenWonAndCountsForNothing) {
  StartFarAlong();
  WindowsController::GetInstance().ShowWindow(SideLevelsStart);
  game->Settle();
  EXPECT_THAT(game->Texts(), Contains("Level 1"));
  Press("Play");
  // "Next" leads straight into another side level, so the loop finds itself on the game screen
  // again. "Close" ends on the map.
  for (const char* answer : {"Next", "Close"}) {
    ASSERT_EQ(GetScene().ScreenName(), "game");
    EXPECT_FALSE(RequireField().TutorialsContoller->GetTutorialExists()) << "the current level is the first";
    Win();
    ASSERT_THAT(Windows(), ElementsAre(SideLevelsWin));
    Press(answer);
  }
  EXPECT_EQ(GetScene().ScreenName(), "map");
  // -1 stands for no side season. If it stayed set, later levels would be taken for side levels.
  EXPECT_EQ(AppController::GetInstance().currentSpecialSeason, -1);
  EXPECT_EQ(UserDataHolder::GetLives(), 5);
  EXPECT_EQ(FlowerCount(), 0);
  EXPECT_EQ(Stored("SideLevelsData").GetInt("event_progress"), 0);
}

TEST_F(EventPlay, ASideLevelWithoutALifeOffersLives) {
  StartFarAlong();
  while (UserDataHolder::GetLives() > 0) UserDataHolder::StartBattle();
  WindowsController::GetInstance().ShowWindow(SideLevelsStart);
  game->Settle();
  Press("Play");
  EXPECT_THAT(Windows(), ElementsAre(BuyLives));
  // The refused start must leave no side season selected.
  EXPECT_EQ(AppController::GetInstance().currentSpecialSeason, -1);
}

TEST_F(EventPlay, TheSideLevelsPrizeIsGrantedOnce) {
  StartGame();
  const int coins = UserDataHolder::GetCoins();
  WindowsController::GetInstance().ShowWindow(SideLevelsReward);
  game->Settle();
  EXPECT_THAT(game->Texts(), Contains("3 h."));
  Press("Close");
  // Exactly one prize of 300, after the window has been both shown and closed.
  EXPECT_EQ(UserDataHolder::GetCoins(), coins + 300);
  EXPECT_TRUE(UserDataHolder::GetLocalUnlimUnlimStatus());
}

TEST_F(EventPlay, ASideLevelsPrizeThatTheScheduleLacksShowsAsZero) {
  StartEngine();
  // Replaced after the engine is up but before the launch, so that the launch works with the
  // changed schedule. The checkpoint has a level and no prizes.
  AssetJson("config/events/SideLevels.json").Set("checkpoints", Json::Parse(R"([{"level": 10}])"));
  game->LaunchToMenu();
  WindowsController::GetInstance().ShowWindow(SideLevelsReward);
  game->Settle();
  EXPECT_THAT(game->Texts(), IsSupersetOf({"0 h.", "0"}));
}

}  // namespace
}  // namespace bw
