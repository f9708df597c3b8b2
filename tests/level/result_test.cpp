/*
 * Plays levels to their end and checks that a level gets one result, with the right windows,
 * points, coins and lives. The tests reach the end by a real match, or by setting a goal count and
 * reporting a finished step, and then read the open windows. Once a result is settled, calls that
 * arrive later, such as explosions, snails or bribe questions, must change nothing. Other tests go
 * on from the result window to the map, to a replay or to another window.
 */
#include "app/app_controller.h"
#include "level/windows/end_moves_window.h"
#include "level/windows/field_windows_helper.h"
#include "level_data/level_loader.h"
#include "level_data/season.h"
#include "level_test.h"
#include "progress/player_prefs_saver.h"
#include "server/hub/social_data_saver.h"
#include "server/hub/social_worker.h"
#include "shop/sales/sale_data_holder.h"

namespace bw {
namespace {

using enum WindowType;
using ResultTest = LevelTest;

// PassMove's single match of three yellows meets this goal.
const TaskController::Goals ONE_MATCH{{TaskType::TileYellow, 3}};
const TaskController::Goals OUT_OF_REACH{{TaskType::Hose, 1}};

TEST_F(ResultTest, AWinIsRecordedOnceAfterTheBonusAtAnyFrameRate) {
  for (const int fps : {5, 60}) {
    options.fps = fps;
    StartGame();
    StartWith(ONE_MATCH, 6);
    PassMove();
    EXPECT_TRUE(wins.empty());

    // Nothing that comes late can undo the win or pay it twice.
    Tasks().ReportStepFinished();
    Tasks().ShowBribeSnailsWindow();
    EXPECT_FALSE(Tasks().openedBribeWindow);
    EXPECT_TRUE(Tasks().bribeResult);
    Tasks().LooseBySnail();
    Tasks().ReportTileExplosion();
    Find("Hud").RequireComponent<FieldWindowsHelper>().ShowExitLevelWindow();
    EXPECT_EQ(OpenWindows(), Windows{});

    game->Wait(10);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(losses, 0);
    // The match is worth 1500 and the five moves left bring 6000. The sum of 7500 lies between
    // silver at 4000 and gold at 20000, hence two stars.
    EXPECT_EQ(wins[0].Points, 1500 + 6000);
    EXPECT_EQ(wins[0].Stars, 2);
    EXPECT_EQ(wins[0].UsedMoves, 1);
    EXPECT_EQ(wins[0].Task1Number, 3);
    EXPECT_EQ(OpenWindows(), Windows{WinLevel});
    EXPECT_TRUE(Shows("Score: 7500"));
  }
}

TEST_F(ResultTest, AChampionHasSignedInAndBeatsEveryFriendWithAHighScore) {
  using Scores = std::vector<int>;
  // Six moves end at 7500 points and one move at 1500, which is how the cases choose their score.
  // A friend must be beaten, not equalled. An empty list of friends and an unknown one differ: the
  // first makes a champion, the second does not.
  const struct {
    const char* what;
    bool isSignedIn;
    std::optional<Scores> friends;
    int moves;
    bool isChampion;
  } cases[] = {{"ahead with 7500", true, Scores{100, 7499}, 6, true},
               {"no friend has played it", true, Scores{}, 6, true},
               {"a tie", true, Scores{100, 7500}, 6, false},
               {"under 6000", true, Scores{100}, 1, false},
               {"the friends' scores are unknown", true, std::nullopt, 6, false},
               {"signed out", false, Scores{100}, 6, false}};
  options.fps = 10;
  for (const auto& each : cases) {
    StartWith(ONE_MATCH, each.moves);
    const AppController& app = AppController::GetInstance();
    app.SocialWorker->SetSocialData(
        {.Type = each.isSignedIn ? SocialNetworkType::VK : SocialNetworkType::None});
    // Without this, the scores saved for the previous case would still be there in the case that
    // has none.
    SocialDataSaver::Clear();
    if (each.friends) {
      FriendsLevelScore scores{.Season = app.currentSeason, .Level = app.currentLevel};
      for (const int score : *each.friends) scores.Friends.push_back({.Score = score});
      SocialDataSaver::SaveFriendsScore(scores);
    }
    PassMove();
    game->Settle();
    Press("Next");
    game->Settle();
    EXPECT_EQ(WindowsController::GetInstance().IsWindowTypeActive(Champion), each.isChampion) << each.what;
  }
}

TEST_F(ResultTest, TheLastMoveCanWin) {
  // The move that meets the goal is also the last; the win goes first, and with no moves left
  // there is no bonus on top of the 1500.
  StartWith(ONE_MATCH, 1);
  PassMove();
  EXPECT_EQ(OpenWindows(), Windows{WinLevel});
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0].Points, 1500);
}

TEST_F(ResultTest, AWinOnAFieldThatRefillsInOneColourComesToRest) {
  // Every refill matches, and the bonus keeps making supertiles: only the field's limits end the step.
  for (const int fps : {10, 60}) {
    options.fps = fps;
    StartGame();
    // Lets the level's own weights choose the refills; red is the one colour given a weight.
    calmFiller = false;
    SeasonLevel level = SketchLevel(R"(r r g r b g
                                       b g b g y y
                                       g b y+row b g b
                                       y y b y b y)");
    level.tasks = {{TaskType::TileRed, 3}};
    level.terms = {.gold = 20000, .silver = 4000, .bronze = 1000, .moves = 20};
    level.generator.defaultWeights = {{ColorType::Red, 1}};
    StartCounting(level);
    // Turns r r g r into r r r g, which meets the goal of three reds.
    Swap({3, 0}, {2, 0});
    game->Wait(30);
    EXPECT_EQ(wins.size(), 1u) << fps;
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(OpenWindows(), Windows{WinLevel});
  }
}

TEST_F(ResultTest, TheTenthWinAsksForARatingOnTheWayToTheMap) {
  StartWith(ONE_MATCH, 1);
  // Nine games are counted already, so this win makes the tenth.
  UserDataHolder::Session().gameSessionCounter = 9;
  PassMove();
  Press("Next");
  EXPECT_EQ(OpenWindows(), Windows{Rate});
  Press("Close");
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "map");
}

// The sale that is due opens first, so that the win window covers it.
TEST_F(ResultTest, ASaleDueAtAWinOpensUnderTheWinWindow) {
  StartGame();
  UserDataHolder::Cheat(30);
  SaleData sale;
  // Puts the newbie pack out of the way, so that the pack sale is the one due; its end lies a day
  // ahead.
  sale.NewbiePackStartSet = sale.NewbiePackExpired = true;
  sale.PacksSaleStatus = PackPhase::Shown;
  sale.PacksSaleTime = game->WallClock().UtcNow() + TimeSpan::FromDays(1);
  PlayerPrefsSaver::WriteRecord(PlayerPrefsSaver::SALE_DATA_KEY, sale);
  // Has to follow the write, since it reads the record just saved.
  SaleDataHolder::LoadUserData();
  StartWith(ONE_MATCH, 1);
  PassMove();
  EXPECT_EQ(OpenWindows(), (Windows{Sale, WinLevel}));
  game->Wait(5);  // the flower event grows on the win window first
  Press("Next");
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "map");
}

TEST_F(ResultTest, AGoalClearedWithoutAReportWinsBeforeTheMovesRunOut) {
  StartWith(OUT_OF_REACH, 1);
  Tasks().ReportStepStarted();
  // Sets the count without a report; the end of the step has to notice it, and the win takes the
  // place of the offer of moves.
  Tasks().SetTaskCount(TaskType::Hose, 0);
  Tasks().ReportStepFinished();
  EXPECT_EQ(OpenWindows(), Windows{WinLevel});
}

TEST_F(ResultTest, ExtraMovesGrowDearerAndRefusingThemLosesOnce) {
  StartWith(OUT_OF_REACH, 1);
  // Exactly the four prices, 1830 coins in all, so the last purchase leaves nothing. The price
  // stops growing at 600.
  UserDataHolder::Data().Coins = 270 + 360 + 600 + 600;
  const int pitchforks = UserDataHolder::GetBonus(BonusTypes::SingleTile);
  // The second report of the step's end must not open a second offer over the first.
  const auto runOut = [this] {
    Tasks().ChangeMoves(-Tasks().GetCurrentMoves());
    Tasks().ReportStepFinished();
    Tasks().ReportStepFinished();
  };
  for (const int price : {270, 360, 600, 600}) {
    runOut();
    ASSERT_EQ(OpenWindows(), Windows{EndMoves});
    const int coins = UserDataHolder::GetCoins();
    Press("Buy");
    EXPECT_EQ(coins - UserDataHolder::GetCoins(), price);
    EXPECT_EQ(Tasks().GetCurrentMoves(), 5);
  }
  EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::SingleTile), pitchforks + 2);
  EXPECT_EQ(std::ranges::count_if(Field().GetBoard().All<Tile>(ROW_BY_ROW), &Tile::IsSuperTile), 3);

  runOut();
  Press("Close");
  // The refusal has already lost the level, so these later calls must leave the count of losses at
  // one.
  Tasks().ReportTileExplosion();
  Tasks().LooseBySnail();
  Tasks().ReportStepFinished();
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(OpenWindows(), Windows{LooseLevel});
  EXPECT_FALSE(UserDataHolder::Session().PlayerQuitFromLevel);
}

TEST_F(ResultTest, NoOfferIsGrantedWithoutTheCoins) {
  StartWith(OUT_OF_REACH, 1);
  // One coin short of the first price of 270; below, 299 is one short of a bribe's 300.
  UserDataHolder::Data().Coins = 269;
  PassMove();
  Press("Buy");
  // The offer is expected to stay as the bottom window, whatever the press opens above it.
  EXPECT_EQ(OpenWindows().at(0), EndMoves);
  EXPECT_EQ(Tasks().GetCurrentMoves(), 0);

  StartWith(OUT_OF_REACH);
  UserDataHolder::Data().Coins = 299;
  Tasks().ShowBribeExplosionWindow();
  Press("Buy");
  EXPECT_TRUE(Tasks().openedBribeWindow);
  EXPECT_EQ(UserDataHolder::GetCoins(), 299);
}

TEST_F(ResultTest, BribesAlwaysCostTheSameAndARefusalIsFinal) {
  StartWith(OUT_OF_REACH);
  UserDataHolder::Data().Coins = 1000;
  // 1000, 700, 400: each bribe costs 300. The second question comes while the first is open and
  // must not open a window of its own.
  for (const int left : {700, 400}) {
    Tasks().ShowBribeExplosionWindow();
    Tasks().ShowBribeSnailsWindow();
    ASSERT_EQ(OpenWindows(), Windows{BribeExplosives});
    Press("Buy");
    EXPECT_TRUE(Tasks().bribeResult);
    EXPECT_EQ(UserDataHolder::GetCoins(), left);
  }
  Tasks().ShowBribeExplosionWindow();
  Press("Close");

  // While the blast plays, the last goal falls and a snail arrives.
  Tasks().SetTaskCount(TaskType::Hose, 0);
  // The goal now stands at zero, yet the refused bribe has decided the level, so this must not win
  // it.
  Tasks().ReportStepFinished();
  Tasks().ShowBribeSnailsWindow();
  EXPECT_FALSE(Tasks().bribeResult);
  EXPECT_EQ(OpenWindows(), Windows{});
  Tasks().ReportTileExplosion();
  Tasks().LooseBySnail();
  game->Wait(10);
  EXPECT_TRUE(wins.empty());
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(OpenWindows(), Windows{LooseLevel});
}

TEST_F(ResultTest, AWinWithdrawsTheExitQuestion) {
  StartWith(OUT_OF_REACH);
  AskToLeave();
  ASSERT_EQ(OpenWindows(), Windows{LevelExit});
  Tasks().SetTaskCount(TaskType::Hose, 0);
  Tasks().ReportStepFinished();
  game->Wait(10);
  EXPECT_EQ(OpenWindows(), Windows{WinLevel});
}

TEST_F(ResultTest, ALevelThatWasLeftCannotBeWonAndReplayingTakesALife) {
  StartWith(OUT_OF_REACH);
  // Taken before leaving, so the difference covers leaving and replaying together: one life.
  const int lives = UserDataHolder::GetLives();
  Leave();
  EXPECT_TRUE(UserDataHolder::Session().PlayerQuitFromLevel);
  Tasks().SetTaskCount(TaskType::Hose, 0);
  Tasks().ReportStepFinished();
  game->Wait(10);
  EXPECT_TRUE(wins.empty());
  ASSERT_EQ(OpenWindows(), Windows{LooseLevel});

  Press("Replay");
  game->Settle();
  EXPECT_FALSE(Field().GetInputLockedState());
  EXPECT_EQ(UserDataHolder::GetLives(), lives - 1);

  Leave();
  UserDataHolder::Data().Lives = 0;
  Press("Replay");
  EXPECT_EQ(OpenWindows().at(0), LooseLevel);
}

TEST_F(ResultTest, TheStartWindowStartsItsLevelForOneLife) {
  StartGame();
  // Levels are counted from zero here and from one on the screen.
  AppController::GetInstance().currentLevel = 2;
  WindowsController::GetInstance().ShowWindow(LevelStart);
  game->Settle();
  EXPECT_TRUE(Shows("Level 3"));
  game->Tap("LevelStartWindow/Play");
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "game");
  EXPECT_EQ(UserDataHolder::GetLives(), 4);
}

TEST_F(ResultTest, ALevelThatItsSeasonLacksCostsNoLife) {
  StartGame();
  AppController& app = AppController::GetInstance();
  // The season has one level, at index 0, so index 2 finds nothing to start.
  app.GetLevelLoader().OverrideSeason({.number = 1, .levels = {SeasonLevel()}});
  app.currentLevel = 2;
  WindowsController::GetInstance().ShowWindow(LevelStart);
  game->Settle();
  game->Tap("LevelStartWindow/Play");
  game->Settle();
  EXPECT_EQ(GetScene().ScreenName(), "menu");
  EXPECT_EQ(OpenWindows(), Windows{Info});
  EXPECT_EQ(UserDataHolder::GetLives(), 5);
}

TEST_F(ResultTest, MovesFromAVideoOrFromFriendsLeaveTheOfferAtItsPrice) {
  StartWith(OUT_OF_REACH, 1);
  // Gives null when the top window is another one, so it is checked before the offer is used.
  const auto offer = [] {
    return dynamic_cast<EndMovesWindow*>(WindowsController::GetInstance().TopWindow());
  };
  PassMove();
  ASSERT_TRUE(offer());
  EndMovesWindow::GiveMovesRewardForVideo();
  offer()->CloseByVideo();
  EXPECT_EQ(Tasks().GetCurrentMoves(), 3);

  Tasks().ChangeMoves(-3);
  Tasks().ReportStepFinished();
  ASSERT_TRUE(offer());
  offer()->CloseWindow(EndMovesWindowResut::Friends);
  EXPECT_EQ(Tasks().GetCurrentMoves(), 5);
  // Still the first price: moves that were not bought do not count as purchases.
  EXPECT_EQ(Tasks().GetAdditionalMoves().price, 270);
  EXPECT_EQ(losses, 0);
}

TEST_F(ResultTest, EndlessMovesCountNothingAndNeverRunOut) {
  StartWith(ONE_MATCH, 1);
  Tasks().SetInfintyMoves(true);
  PassMove();
  EXPECT_TRUE(Shows("∞"));
  EXPECT_EQ(Tasks().GetTaskCount(TaskType::TileYellow), 3);
  EXPECT_EQ(OpenWindows(), Windows{});
  Tasks().SetInfintyMoves(false);
  // The match was played without using up the one move the level began with.
  EXPECT_EQ(Tasks().GetCurrentMoves(), 1);
}

}  // namespace
}  // namespace bw
