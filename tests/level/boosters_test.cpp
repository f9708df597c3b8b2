/*
 * Plays the three boosters through their buttons and taps on the field, and checks what a use
 * costs, what it records and when the buttons come back. The usual path is to stock two of each
 * kind, press a button by name, tap a cell and read the stock or the markers. The fixture's table
 * ties each button's name to the bonus type that is counted, so one loop covers all three.
 */
#include "level/boosters/bonuses_controller.h"
#include "level_test.h"

namespace bw {
namespace {

class BoostersTest : public LevelTest {
 protected:
  static constexpr std::pair<const char*, BonusTypes> BOOSTERS[] = {{"Pitchfork", BonusTypes::SingleTile},
                                                                    {"Plow", BonusTypes::LineVertical},
                                                                    {"Tornado", BonusTypes::Mixer}};

  // Adds the difference to two, so the stock is exactly two whatever an earlier use left: with one
  // left it adds 1. The goal of 99 reds keeps the level from being won meanwhile.
  void StartStocked() {
    StartWith({{TaskType::TileRed, 99}});
    for (const auto& [name, type] : BOOSTERS)
      UserDataHolder::AddBonus(type, 2 - UserDataHolder::GetBonus(type));
  }

  bool CanPress(std::string_view name) const { return std::ranges::count(game->Buttons(), name) > 0; }
};

TEST_F(BoostersTest, EachCostsOneFromTheStockAndNoMoveAtAnyFrameRate) {
  for (const int fps : {2, 60}) {
    options.fps = fps;
    StartGame();
    for (const auto& [name, type] : BOOSTERS) {
      SCOPED_TRACE(name + std::to_string(fps));
      StartStocked();
      // The reds share column 1 but do not touch, so they make no match of their own. The
      // pitchfork at row 2 takes one, 99 - 1 = 98; the plow takes the column, 99 - 3 = 96.
      for (const int row : {0, 2, 4}) Paint({1, row}, ItemType::TileRed);
      Press(name);
      EXPECT_FALSE(CanPress(name));
      Tap({1, 2});
      game->Wait(1);
      EXPECT_TRUE(CanPress(name));
      EXPECT_EQ(UserDataHolder::GetBonus(type), 1);
      EXPECT_EQ(Tasks().GetCurrentMoves(), 20);
      if (type == BonusTypes::Mixer) continue;
      EXPECT_EQ(Tasks().GetTaskCount(TaskType::TileRed), type == BonusTypes::SingleTile ? 98 : 96);
    }
  }
}

TEST_F(BoostersTest, EachLevelAndEachUseAreNotedForTheSalesReports) {
  std::vector<int> sessions;
  for (const auto& [name, type] : BOOSTERS) {
    SCOPED_TRACE(name);
    StartStocked();
    const SalesAnalyticsMarkers& markers = UserDataHolder::Session().salesAnalytics;
    sessions.push_back(markers._salesAnalyticsSessionCount);
    EXPECT_EQ(markers._playerUseBonusSession, 0);
    // With two in stock the first use leaves one and the second none, and only the second may set
    // the mark for an emptied stock.
    for (const int left : {1, 0}) {
      Press(name);
      Tap({1, 2});
      game->Settle();
      EXPECT_EQ(markers._playerUseBonusSession, sessions.back());
      EXPECT_EQ(markers._playerUseBonusToZero, left == 0 ? sessions.back() : 0);
    }
  }
  EXPECT_EQ(sessions[1], sessions[0] + 1);
  EXPECT_EQ(sessions[2], sessions[0] + 2);
}

// The actor's last frames come after the field's part: the level is not at rest until the buttons are back.
TEST_F(BoostersTest, TheLevelSettlesOnlyOnceTheBoosterHasPlayedOut) {
  StartStocked();
  for (const auto& [name, type] : BOOSTERS) {
    SCOPED_TRACE(name);
    Press(name);
    Tap({1, 2});
    game->Settle();
    EXPECT_TRUE(CanPress(name));
  }
}

TEST_F(BoostersTest, CancellingCostsNothingAndFreesTheField) {
  StartStocked();
  for (const auto& [name, type] : BOOSTERS) {
    Press(name);
    Press("Cancel");
    EXPECT_EQ(UserDataHolder::GetBonus(type), 2) << name;
  }
  PassMove();
}

TEST_F(BoostersTest, EveryTornadoSpinsForTwoSecondsAndCannotBeCancelled) {
  StartStocked();
  for (int use = 0; use < 2; ++use) {
    Press("Tornado");
    TapCell(*game, {0, 0});
    // Just short of the two seconds, so the spin must still be on; the second use shows that it is
    // no shorter than the first.
    game->Wait(1.8f);
    EXPECT_FALSE(CanPress("Cancel"));
    EXPECT_FALSE(CanPress("Tornado"));
    Rest();
  }
}

TEST_F(BoostersTest, ABusyFieldIgnoresThePress) {
  StartStocked();
  SwapCells(*game, {0, 0}, {1, 0});
  // Press would wait 0.4 seconds first and give the swap time to finish, so the button is tapped
  // directly.
  game->Tap("Plow");
  EXPECT_FALSE(Field().GetSelectionModeState());
}

TEST_F(BoostersTest, OnlyTheFirstUseOfALessonIsFree) {
  StartStocked();
  Find("BottomBar").RequireComponent<BonusesController>().StartTutorialMode();
  for (const int left : {2, 1}) {
    Press("Pitchfork");
    Tap({0, 0});
    EXPECT_EQ(UserDataHolder::GetBonus(BonusTypes::SingleTile), left);
  }
}

TEST_F(BoostersTest, TheyUnlockOneByOne) {
  StartGame();
  StartLevel(*game, 6);
  game->Settle();
  EXPECT_FALSE(CanPress("Tornado"));
  // Level 11 still has the pitchfork locked and level 12 opens it, so its threshold is pinned
  // exactly.
  StartLevel(*game, 11);
  game->Settle();
  EXPECT_FALSE(Find("Tornado/Padlock").IsActive());
  EXPECT_TRUE(Find("Pitchfork/Padlock").IsActive());
  StartLevel(*game, 12);
  EXPECT_FALSE(Find("Pitchfork/Padlock").IsActive());
  EXPECT_TRUE(Find("Plow/Padlock").IsActive());
}

}  // namespace
}  // namespace bw
