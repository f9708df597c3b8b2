/*
 * Checks how reports of damaged and destroyed things turn into goal counts, points, sounds and the
 * numbers on the panel. Most of the reports are made directly to the task controller, without
 * playing a move, and the tests then read its counters or the texts on screen. The later tests
 * cover the goal pictures, the score bar, the gift of moves and the arithmetic of the final bonus.
 */
#include "engine/resources/resources.h"
#include "level/final_bonus.h"
#include "level/hud/progress_bar_controller.h"
#include "level/particles/task_particles_controller.h"
#include "level_test.h"

namespace bw {
namespace {

using enum TaskType;
using Goals = TaskController::Goals;
using GoalsTest = LevelTest;

TEST_F(GoalsTest, EachReportCountsItsGoalsAndScores) {
  using Report = std::function<void(TaskController&, Tile&)>;
  const Report chip = &TaskController::ReportTileDamaged;
  // Changes the tile before it is reported, because the report judges the tile by the state it
  // finds.
  const auto chipAfter = [](std::function<void(Tile&)> change) -> Report {
    return [change](TaskController& tasks, Tile& tile) {
      change(tile);
      tasks.ReportTileDamaged(tile);
    };
  };
  const Report line = chipAfter([](Tile& tile) { tile.ChangeSuperType(FigureType::LongHorizontal); });
  const Report bomb = chipAfter([](Tile& tile) { tile.SetExplosiveState(3); });
  const Report worm = chipAfter([](Tile& tile) { tile.SetUpperLayerState(1); });
  // What is left is listed in the order of the goals. A red chip lowers both any colour, 10 to 9,
  // and red, 5 to 4, for 500 points; with a blue goal instead, only the first falls and the chip
  // is worth 100. A red rabbit differs: with both rabbit goals set, only the red one falls.
  const struct {
    const char* name;
    Report report;
    Goals goals;
    std::vector<int> left;
    int points;
  } cases[] = {
      {"chip for two goals", chip, {{AnyColor, 10}, {TileRed, 5}}, {9, 4}, 500},
      {"chip for any colour", chip, {{AnyColor, 10}, {TileBlue, 5}}, {9, 5}, 100},
      {"line", line, {{AnyColor, 10}}, {9}, 300},
      {"bomb", bomb, {{AnyColor, 10}, {TileRed, 5}}, {10, 5}, 0},
      {"worm", worm, {{UpperItem1, 2}}, {1}, 1100},
      {"worm too many", worm, {{UpperItem1, 0}, {Hose, 1}}, {0, 1}, 100},
      {"snail", &TaskController::ReportSnailDestroyed, {{SnailAll, 3}, {SnailRed, 2}}, {2, 1}, 3000},
      {"red rabbit", &TaskController::ReportRabbitDestroyed, {{RabbitAll, 3}, {RabbitRed, 2}}, {3, 1}, 3000},
      {"any rabbit", &TaskController::ReportRabbitDestroyed, {{RabbitAll, 3}}, {2}, 3000},
      {"stray crow", &TaskController::ReportCrowDestroyed, {{Hose, 1}}, {1}, 2000},
      {"stray mole", &TaskController::ReportMoleDestroyed, {{Hose, 1}}, {1}, 0},
      {"stray root", &TaskController::ReportRootDestroyed, {{Hose, 1}}, {1}, 10000},
      {"stray bee", &TaskController::ReportBeeDamaged, {{Hose, 1}}, {1}, 2000},
      {"bee", &TaskController::ReportBeeDamaged, {{Bee, 2}}, {1}, 2000},
      {"bee too many", &TaskController::ReportBeeDamaged, {{Bee, 0}, {Hose, 1}}, {0, 1}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    StartWith(test.goals);
    Paint({2, 2}, ItemType::TileRed);
    test.report(Tasks(), TileAt({2, 2}));
    EXPECT_EQ(Tasks().GetTaskValues().Values(), test.left);
    EXPECT_EQ(Tasks().GetPoints(), test.points);
  }
}

TEST_F(GoalsTest, TheScoreSoundRestsAThirdOfASecondAfterEachPlay) {
  StartWith({{AnyColor, 50}});
  game->TakeSounds();
  const auto scoreSounds = [this] {
    return std::ranges::count_if(
        game->TakeSounds(), [](const std::string& path) { return path.ends_with("/effects/score.ogg"); });
  };
  // Reports at 0, 0.1 and 0.2 seconds: the last two fall within the rest and stay silent.
  for (const float wait : {0.f, 0.1f, 0.1f}) {
    game->Wait(wait);
    Tasks().ReportTileDamaged(TileAt({2, 2}));
  }
  EXPECT_EQ(scoreSounds(), 1);
  // Now 0.4 seconds after the play but 0.2 after the last report, so silent reports do not prolong
  // the rest.
  game->Wait(0.2f);
  Tasks().ReportTileDamaged(TileAt({2, 2}));
  EXPECT_EQ(scoreSounds(), 1);
}

TEST_F(GoalsTest, ThePanelWaitsForTheLandingUnlessThePoolIsEmpty) {
  StartWith({{AnyColor, 777}});
  // Each report sends one of 64 particles, and the panel counts it on landing. The 65th report
  // finds none free, so the panel catches up at once: 777 - 65 = 712.
  for (int i = 0; i < 64; ++i) Tasks().ReportTileDamaged(TileAt({2, 2}));
  EXPECT_TRUE(Shows("777"));
  Tasks().ReportTileDamaged(TileAt({2, 2}));
  EXPECT_TRUE(Shows("712"));

  game->Wait(3);
  Tasks().ReportTileDamaged(TileAt({2, 2}));
  EXPECT_TRUE(Shows("712"));
  game->Wait(3);
  EXPECT_TRUE(Shows("711"));
}

TEST_F(GoalsTest, GoalsBeyondTheSlotsCountButAreNotShown) {
  StartWith({{Mole, 71}, {Crow, 72}, {Bee, 73}, {TileYellow, 74}});
  // The match takes three yellows, 74 to 71, the same number as the moles show. A third 71 on the
  // screen would give the fourth goal away.
  PassMove();
  game->Wait(3);
  EXPECT_EQ(Tasks().GetTaskCount(TileYellow), 71);
  AskToLeave();
  for (const char* count : {"71", "72", "73"})
    EXPECT_EQ(std::ranges::count(game->Texts(), count), 2) << count;
}

TEST_F(GoalsTest, EveryGoalHasAPictureInBothSkins) {
  StartGame();
  for (const TileTypeOption skin : {TileTypeOption::Usual, TileTypeOption::WithEyes}) {
    UserDataHolder::Options().TileType = skin;
    for (const auto& member : MembersOf<TaskType>()) {
      const TaskType goal = member.value;
      if (goal == None) continue;
      EXPECT_TRUE(GetResources().FindPicture(TaskParticlesController::GetSpriteName(goal))) << NameOf(goal);
    }
  }
  EXPECT_EQ(TaskParticlesController::GetSpriteName(TileRed), "task_tile_red");
  EXPECT_EQ(TaskParticlesController::GetSpriteName(RabbitWhite), "task_rabbit_white");
}

TEST_F(GoalsTest, TheBarBendsAtTheThresholdsAndLampsLightAboveThem) {
  StartWith({{Hose, 1}});
  auto& bar = Find("TopBar/Score").RequireComponent<ProgressBarController>();
  // The bar is straight between the thresholds: bronze at 0.5, silver at 0.74, gold at 1. So 1100
  // gives 0.5 + 0.1 * 0.24 = 0.524, and 3100 stays at 1. A lamp needs more than its threshold:
  // 1000 lights none, 1100 lights one.
  bar.Init({.gold = 3000, .silver = 2000, .bronze = 1000});
  const struct {
    int points;
    float value;
    int lamps;
  } cases[] = {{0, 0, 0},        {500, 0.25f, 0},  {1000, 0.5f, 0}, {1100, 0.524f, 1},
               {2000, 0.74f, 1}, {2500, 0.87f, 2}, {3000, 1, 2},    {3100, 1, 3}};
  for (const auto& [points, value, lamps] : cases) {
    bar.RefreshProgressBar(points);
    EXPECT_NEAR(bar.GetBarValue(static_cast<float>(points)), value, 1e-5) << points;
    const auto isLit = [](const auto& mark) { return mark->Find("Lamp") && mark->Find("Lamp")->IsActive(); };
    EXPECT_EQ(std::ranges::count_if(Find("Score/Bar").Children(), isLit), lamps) << points;
  }
}

TEST_F(GoalsTest, GiftedMovesAreAddedOnceAndTheMascotFretsAtFive) {
  StartGame();
  // Set between the two starts so that the level's start finds it: 1 + 5 = 6 moves, and the gift
  // is emptied. The match then brings 6 down to 5.
  UserDataHolder::Data().ExtraMovesGift = 5;
  StartWith({{Hose, 1}}, 1);
  EXPECT_EQ(Tasks().GetCurrentMoves(), 6);
  EXPECT_EQ(UserDataHolder::Data().ExtraMovesGift, 0);
  EXPECT_FALSE(Find("TopBar/Lose").IsActive());
  PassMove();
  EXPECT_TRUE(Find("TopBar/Lose").IsActive());
}

TEST(FinalBonusTest, TheStarsAddUpToARoundTotal) {
  // The last star carries the remainder of the division: 7 stars give 6 * 542 + 548 = 3800, and 3
  // stars give 2 * 233 + 234 = 700.
  const struct {
    int gold, moves, left, perStar, lastStar;
  } cases[] = {
      {20000, 20, 5, 500, 500}, {25000, 30, 7, 542, 548}, {15000, 30, 3, 233, 234}, {9000, 0, 5, 200, 200}};
  for (const auto& test : cases) {
    const FinalBonus bonus = FinalBonus::Calculate({.gold = test.gold, .moves = test.moves}, test.left);
    EXPECT_EQ(bonus.pointsPerStar, test.perStar) << test.gold;
    EXPECT_EQ(bonus.pointsToLastStar, test.lastStar) << test.gold;
  }
}

}  // namespace
}  // namespace bw
