/*
 * Checks how lives are spent, grow back with time and stop mattering while unlimited ones run.
 * Most tests set a state, move the wall clock with Pass or RestartAfter, and compare what
 * UserDataHolder makes of the time gone by. The last one runs the whole game, to see that its own
 * ticks and its resume make the same calls.
 */
#include "engine/engine.h"
#include "progress/progress_test.h"

namespace bw {
namespace {

class Lives : public ProgressTest {
 protected:
  static int64_t UnlimitedLeft() { return Holder::GetLocalUnlimAppEndUnlimTime().WholeSeconds(); }
};

TEST_F(Lives, GrowBackOneEachHalfHour) {
  struct Case {
    int lives, secondsAgo, livesAfter, timer, secondsAgoAfter;
  };
  const DateTime now = game->WallClock().Now();
  // A life comes back for each 1800 s, and LiveTime moves on by what was used: 3 lives and 4000 s
  // give two lives, with 400 s left over. Exactly 1800 s give none yet. A LiveTime in the future
  // is pulled back to now, and with five lives it is left alone.
  for (const Case c : {Case{3, 4000, 5, 1800, 400},
                       {3, 2000, 4, 200, 200},
                       {0, 5500, 3, 100, 100},
                       {4, 1800, 4, 0, 1800},
                       {2, -100, 2, 0, 0},
                       {5, 99999, 5, 1800, 99999}}) {
    Holder::Data().Lives = c.lives;
    Holder::Data().LiveTime = now.AddSeconds(-c.secondsAgo);
    Holder::CalcualteLives();
    EXPECT_EQ(
        std::tuple(Holder::GetLives(), Holder::GetTimer(), (now - Holder::Data().LiveTime).WholeSeconds()),
        std::tuple(c.livesAfter, c.timer, c.secondsAgoAfter))
        << c.lives << " lives, " << c.secondsAgo << " s ago";
  }
}

TEST_F(Lives, ReturnAcrossRestartsEastAndWestOfUtc) {
  for (const double zone : {9.0, -7.0}) {
    // The new zone takes effect with the restart below, whose day away also fills the lives again.
    options.zoneOffset = TimeSpan::FromHours(zone);
    RestartAfter(TimeSpan::FromDays(1));
    // One battle more than there are lives, so the count must stop at 0.
    for (int i = 0; i < 6; ++i) Holder::StartBattle();
    EXPECT_EQ(Holder::GetLives(), 0);
    RestartAfter(TimeSpan::FromMinutes(29));
    EXPECT_EQ(Holder::GetLives(), 0);
    RestartAfter(TimeSpan::FromMinutes(32));
    EXPECT_EQ(Holder::GetLives(), 2);
    // 29 and 32 minutes make 3660 s: two lives and 60 s towards the third. Three are still
    // missing, so 3 * 1800 - 60 = 5340 s remain.
    EXPECT_EQ(Holder::GetLiveTimeSpan(), 3 * 1800 - 60);
  }
}

TEST_F(Lives, AWinGivesTheLifeBackAndALossKeepsIt) {
  Holder::StartBattle();
  // The life is taken at the start of the battle, while the second count still includes it.
  EXPECT_EQ(std::pair(Holder::GetLives(), Holder::GetFakeLives()), std::pair(4, 5));
  EXPECT_FALSE(Holder::EndBattle({.LevelNumber = 2, .Points = 500}).levelWinData);
  EXPECT_EQ(Holder::Session().PreviousLevel, 2);
  EXPECT_FALSE(Holder::IsLevelPassed(0, 2));
  Holder::StartBattle();
  Win(0, 0);
  RestartAfter();
  // Two battles cost two lives, 5 to 3, and the one win returned one.
  EXPECT_EQ(Holder::GetLives(), 4);
}

TEST_F(Lives, UnlimitedOnesCostNothingAndRunDownInAndOutOfTheGame) {
  Holder::Data().Lives = 0;
  Holder::UpdateLocalUnlimActionPurchase(3600);
  Holder::StartBattle();
  EXPECT_EQ(Holder::Data().Lives, 5);
  for (int i = 0; i < 10; ++i) Holder::IncreaseTimers();
  Pass(10);
  // Notes the time up to which the ticks have counted, so that the ten seconds are not taken off
  // again on return: 3600 - 10 - 600 = 2990.
  Holder::RefreshLocalUnlimLastEnterTime();
  RestartAfter(TimeSpan::FromSeconds(600));
  EXPECT_EQ(UnlimitedLeft(), 2990);
  Holder::AddPurchase(PurchaseType::CoinsPack2);
  EXPECT_EQ(UnlimitedLeft(), 2990 + 86400);

  RestartAfter(TimeSpan::FromDays(-1));
  EXPECT_FALSE(Holder::GetLocalUnlimUnlimStatus()) << "the clock was set back";
}

TEST_F(Lives, TimeAwayDoesNotEatIntoTheNextGrant) {
  Holder::UpdateLocalUnlimActionPurchase(60);
  RestartAfter(TimeSpan::FromDays(3));
  EXPECT_EQ(UnlimitedLeft(), 0);
  // A debt left in the record must not shorten a new grant: the 7200 s count from 0, not from
  // -5000.
  Holder::Data().LocalUnlimUnlimTimeLeft = -5000;
  Holder::UpdateLocalUnlimActionPurchase(7200);
  EXPECT_EQ(UnlimitedLeft(), 7200);
}

TEST_F(Lives, TheRunningGameTicksAndRefreshesOnResume) {
  StartGame();
  Holder::StartBattle();
  game->GetEngine().SetPaused(true);
  // Longer than the 1800 s for one life, so the resume alone must bring the fifth one back.
  Pass(1900);
  game->GetEngine().SetPaused(false);
  EXPECT_EQ(Holder::GetLives(), 5);
  Holder::UpdateLocalUnlimActionPurchase(100);
  game->Wait(10);
  // A tick may fall on either side of the last second, hence the tolerance of 1.
  EXPECT_NEAR(static_cast<double>(UnlimitedLeft()), 90, 1);
}

}  // namespace
}  // namespace bw
