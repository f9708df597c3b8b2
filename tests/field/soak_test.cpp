/*
 * Plays random boards through the game's own input until enough moves are made, and fails on a
 * locked field, an exception, a logged error or a second result. One seed decides the board, the
 * frame rate and what the player does, so a failing board can be played again. Each board gets a
 * fresh game, and the moves it used are added to a running total that ends the share.
 */
#include <cstdlib>

#include "base/text.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "field/random_level.h"
#include "harness/bot/bot.h"
#include "harness/controls.h"
#include "level_data/seasons_json_parser.h"
#include "progress/user_data.h"
#include "progress/user_data_holder.h"
#include "support/field_test.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Far longer than the worst step that the field's own limits allow.
constexpr double LONGEST_STEP_SECONDS = 900;
// A board without a move is given up after this long at rest.
constexpr double PATIENCE_SECONDS = 10;

// Plays random boards with a player who taps, drags and reaches for boosters on every frame, whatever the
// field is doing. SOAK_SEED=N in the environment plays that one board instead.
class SoakTest : public FieldTest, public testing::WithParamInterface<int> {
 protected:
  void Soak(int firstSeed, int movesWanted) {
    // A single board is played and the number of moves wanted is ignored. A value that is not a
    // number ends the test at value().
    if (const char* seed = std::getenv("SOAK_SEED")) return PlayBoard(ParseInt(seed).value());
    for (int seed = firstSeed; _moves < movesWanted && !HasFailure(); ++seed) PlayBoard(seed);
  }

 private:
  void PlayBoard(int seed) {
    _random = Random(seed);
    const Json level = RandomLevel(_random);
    // A failure prints the seed and the whole level with it.
    SCOPED_TRACE(Format("SOAK_SEED={0} {1}", seed, level.Dump()));
    // Seeds that divide by four run at 60 frames a second and the others at 10, which covers far
    // more boards in the same time.
    options = {.seed = static_cast<uint64_t>(seed), .fps = seed % 4 == 0 ? 60 : 10};
    StartGame();
    // Coins and boosters are plentiful, so that buying and using them goes on for the whole board.
    UserDataHolder::Data().Coins = 1'000'000;
    for (const auto& booster : MembersOf<BonusTypes>()) UserDataHolder::AddBonus(booster.value, 1000);
    StartLevel(*game, SeasonsJsonParser::ParseLevel(level));

    // Declared before the listener so that it outlives it, as both callbacks write to it by
    // reference.
    int results = 0;
    Tracked listener;
    UserDataHolder::OnLevelWon.Subscribe(&listener, [&results](const EndBattleResult&) { ++results; });
    Tasks().OnLevelLoose.Subscribe(&listener, [&results] { ++results; });
    EXPECT_NO_THROW(PlayUntil([&results] { return results > 0; }));
    // The game runs on after the first result, so that a second one would have time to show. No
    // result at all is allowed too, since a board may be given up.
    game->Wait(5);
    EXPECT_LE(results, 1);
    EXPECT_EQ(game->Errors(), std::vector<std::string>());
    _moves += Tasks().UsedSteps;
  }

  void PlayUntil(const std::function<bool()>& hasResult) {
    Bot bot(_random.Next(), Bot::Style::Random);
    double lastRest = Time::SinceStart();
    double lastMove = lastRest;
    // The frame is taken in the loop's own step, so the branches that continue still move time on.
    for (int usedSteps = 0; !hasResult() && !HasFailure(); game->Step()) {
      const double now = Time::SinceStart();
      if (std::exchange(usedSteps, Tasks().UsedSteps) != usedSteps) lastMove = now;
      ASSERT_LT(now - lastRest, LONGEST_STEP_SECONDS) << "the field is locked";
      if (WindowsController::GetInstance().WindowsCount() > 0) {
        constexpr const char* ANSWERS[] = {"Buy", "Close", "Replay"};
        Press(ANSWERS[_random.Range(0, 3)]);
        continue;
      }
      if (Field().GetInputLockedState()) {
        Fidget();
        continue;
      }
      // Moves only when the input is free and no window is open, so time spent behind a lock or a
      // window counts towards the longest step.
      lastRest = now;
      ExpectSoundField();
      const auto move = bot.ChooseMove(Field());
      if (!move && now - lastMove > PATIENCE_SECONDS) return;
      // Even a known move is played in only about half of the free frames, which leaves room for
      // stray gestures.
      if (move && _random.Range(0, 2) == 0) {
        Drag(Field().WorldPositionOf(move->from), Field().WorldPositionOf(move->to));
      } else {
        Fidget();
      }
    }
  }

  void Fidget() {
    constexpr const char* BUTTONS[] = {"Pitchfork", "Plow", "Tornado", "Cancel"};
    const ItemCoords cell{_random.Range(0, FIELD_SIZE), _random.Range(0, FIELD_SIZE)};
    // The offset runs from -1 to 1 in both directions, so the drag may be diagonal, or a plain tap
    // when both are zero.
    const ItemCoords other = cell + ItemCoords{_random.Range(-1, 2), _random.Range(-1, 2)};
    if (_random.Range(0, 6) == 0) return Press(BUTTONS[_random.Range(0, 4)]);
    // Beside a small board lie the buttons, among them the way out.
    const auto isOnBoard = [this](ItemCoords at) {
      return at.IsValid() && at.I < Field().GetLevel().cols && at.J < Field().GetLevel().rows;
    };
    if (isOnBoard(cell) && isOnBoard(other))
      Drag(Field().WorldPositionOf(cell), Field().WorldPositionOf(other));
  }

  static void Press(std::string_view name) {
    // Does nothing when no control of that name can be pressed, so callers may name buttons that
    // are not on the screen.
    for (const Node* control : PressableControls()) {
      if (control->Name() == name) return Drag(control->ToWorld({}), control->ToWorld({}));
    }
  }

  static void Drag(Vec2 from, Vec2 to) {
    GetInput().PointerDown(from);
    GetInput().PointerUp(to);
  }

  Random _random;
  int _moves = 0;
};

TEST_P(SoakTest, NoBoardLocks) {
  Soak(GetParam() * 100, 100);
}

using LongSoakTest = SoakTest;

// The shares start 100,000 seeds apart, which keeps them on different boards, and eight times
// 12,500 makes the full run. The alias gives the same fixture a second suite name, so the long run
// can be picked or left out by filter.
TEST_P(LongSoakTest, NoBoardLocks) {
  Soak((GetParam() + 1) * 100'000, 12'500);
}

// In shares, for the cores: 100,000 moves in the long run.
INSTANTIATE_TEST_SUITE_P(, SoakTest, testing::Range(0, 4));
INSTANTIATE_TEST_SUITE_P(, LongSoakTest, testing::Range(0, 8));

}  // namespace
}  // namespace bw
