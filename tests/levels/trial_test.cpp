/*
 * Checks how move limits and star scores are worked out from finished plays, that a seeded play
 * can be repeated, and that jobs given to workers report back. The calibration tests use made-up
 * plays; the later ones run the real game and real worker processes.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/engine.h"
#include "field/field_controller.h"
#include "harness/level_control.h"
#include "level/task_controller.h"
#include "level_data/seasons_json_parser.h"
#include "levels/level_files.h"
#include "levels/trial/calibration.h"
#include "levels/workers.h"

namespace bw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Play Ended(PlayEnd end, int moves, int points = 0) {
  Play play;
  play.end = end;
  play.moves = moves;
  play.points = points;
  return play;
}

TEST(Calibration, ReadsTheLimitOffTheWinningMovesAndCountsEarlyLossesAsLosses) {
  std::vector<Play> plays(2, Ended(PlayEnd::Beaten, 5));
  for (const int moves : {8, 14, 16, 18, 20, 22, 24, 26}) plays.push_back(Ended(PlayEnd::Won, moves));
  // Two losses and eight wins make ten plays. Five wins, those of 8 to 20 moves, fit into 20,
  // which is half; with the losses left out, four of eight would be enough and give 18.
  EXPECT_EQ(ChooseMoves(plays, 0.5f), 20);
  EXPECT_EQ(ChooseMoves(plays, 0.05f), FEWEST_MOVES);
  EXPECT_EQ(ChooseMoves(plays, 0.95f), MOST_MOVES);
}

TEST(Calibration, EveryWinEarnsAStarAndAThirdEarnThree) {
  std::vector<Play> plays{Ended(PlayEnd::Won, 21, 900'000)};
  for (int n = 1; n <= 10; ++n) plays.push_back(Ended(PlayEnd::Won, 20, n * 1000));
  const LevelTerms terms = ChooseStars(plays, 20);
  EXPECT_LT(terms.bronze, 1000);
  // The win in 21 moves is over the limit of 20 and does not count. Of the other ten, four have
  // 7000 or more, at least a third; at 8000 only three would be left.
  EXPECT_EQ(terms.gold, 7000);
}

// The calibration stands on this.
TEST(PlayTester, ASeedGivesTheSameGameAsAtSixtyFramesWhateverCameBefore) {
  constexpr uint64_t SEED = 5;
  const LevelSet levels = ReadBuiltInLevels();
  std::map<int, Play> plays;
  {
    PlayTester tester;
    for (const int number : {700, 2100, 3500, 4900}) {
      plays[number] = tester.Try(SeasonsJsonParser::ParseLevel(levels.at(number)), SEED);
      EXPECT_EQ(plays[number].fault, "");
    }
  }
  for (const auto& [number, play] : plays) {
    Simulation game;
    game.LaunchToMenu();
    // The seed is set after the launch and before the level starts, so draws made by the start
    // come from it and not from what the menu left.
    game.GetEngine().Reseed(SEED);
    StartLevel(game, number);
    Bot bot(SEED);
    EXPECT_EQ(Autoplay(game, bot), play.end) << number;
    EXPECT_EQ(RequireField().TaskController->GetPoints(), play.points) << number;
  }
}

TEST(Workers, AnswerEveryLevelAndNameTheOneThatFails) {
  const std::vector<int> levels{1, 2, 3, 4, 5};
  const auto run = [&](const LevelJob& job) { return RunOnWorkers("Test", levels, 2, [&] { return job; }); };
  const std::map<int, Json> answers = run([](int level) { return std::string(level * 100'000, 'x'); });
  for (const int level : levels) EXPECT_EQ(answers.at(level).AsString().size(), level * 100'000u);

  const auto throwing = [](int level) { return level == 4 ? throw std::logic_error("no luck") : Json(); };
  EXPECT_THAT([&] { run(throwing); }, ThrowsMessage<std::runtime_error>(HasSubstr("level 4: no luck")));
  const auto dying = [](int level) {
    // _exit ends the worker process with no exception to pass on, so the runner must notice the
    // loss itself and tie it to the level.
    if (level == 3) _exit(1);
    return Json();
  };
  EXPECT_THAT([&] { run(dying); }, ThrowsMessage<std::runtime_error>(HasSubstr("level 3")));
}

}  // namespace
}  // namespace bw
