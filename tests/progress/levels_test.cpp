/*
 * Follows a player along the map: wins move the furthest level on, the end of a season holds it
 * until the next one is unlocked, and stars decide which bags stay open. The tests use Cheat to
 * skip ahead, then act through UserDataHolder and read the result back from it. Seasons and levels
 * count from 0, so level 19 is the last of a season's 20.
 */
#include "progress/progress_test.h"

namespace bw {
namespace {

class Levels : public ProgressTest {
 protected:
  static std::string Furthest() { return Holder::GetOpenedLevel().ToString(); }
};

TEST_F(Levels, AWinKeepsTheBestScoreAndStars) {
  EXPECT_EQ(Furthest(), "season: 0, level: 0");
  const EndBattleResult first = Win(0, 0, 5000, 1);
  EXPECT_TRUE(first.IsFirstWin && first.IsNewLevel && !first.ItemInCollection);
  // Fewer points but more stars than the first win: each record is kept apart, which gives 5000
  // and 2 below.
  EXPECT_FALSE(Win(0, 0, 3000, 2).IsFirstWin);
  // Starting again loads the progress anew, so what follows was saved and not just remembered.
  RestartAfter();
  EXPECT_EQ(std::pair(Holder::GetScoreForLevel(0, 0), Holder::GetStarsForLevel(0, 0)), std::pair(5000, 2));
  EXPECT_EQ(Furthest(), "season: 0, level: 1");
  EXPECT_TRUE(Holder::Data().TutorialNormalModeComplete) << "the first win's save marks the tutorial done";
}

TEST_F(Levels, ASideLevelLeavesTheMapAlone) {
  Holder::StartBattle();
  EXPECT_FALSE(Holder::EndBattle({.IsWin = true, .Points = 100, .IsSpecial = true}).IsFirstWin);
  EXPECT_FALSE(Holder::IsLevelPassed(0, 0) || Holder::IsNormalModeCompleted());
  // StartBattle took a life and the win gave it back.
  EXPECT_EQ(Holder::GetLives(), 5);
}

TEST_F(Levels, TheNextSeasonWaitsForTheMap) {
  Holder::Cheat(19);
  EXPECT_FALSE(Holder::IsNeedUnlockNextSeason(true));
  const EndBattleResult result = Win(0, 19);
  EXPECT_TRUE(result.ItemInCollection && result.IsNewSeason && result.IsNextSeasonLocked &&
              !result.IsNewLevel);
  // With false the call merely asks, and the furthest level stays at 0, 19. With true, below, it
  // also opens season 1.
  EXPECT_TRUE(Holder::IsNeedUnlockNextSeason(false));
  EXPECT_EQ(Furthest(), "season: 0, level: 19");
  EXPECT_TRUE(Holder::GetNextLevel(0, 19).IsNextSeasonLocked);

  EXPECT_TRUE(Holder::IsNeedUnlockNextSeason(true));
  EXPECT_EQ(Furthest(), "season: 1, level: 0");
  EXPECT_EQ(Holder::GetOpenedLevel().Conches[0], 20);
}

TEST_F(Levels, TheLastLevelLeadsNowhere) {
  // Far more than exist: the count stops at 265 seasons of 20 levels, 5300 in all, with three
  // stars each.
  Holder::Cheat(9999);
  EXPECT_EQ(Furthest(), "season: 264, level: 19");
  EXPECT_EQ(Holder::GetTotalStarsCount(), 5300 * 3);
  EXPECT_TRUE(Holder::GetNextLevel(264, 19).IsLastSeason);
  EXPECT_FALSE(Win(264, 19).IsNextSeasonLocked);
  EXPECT_FALSE(Holder::IsNeedUnlockNextSeason(true));
  EXPECT_FALSE(Holder::GetLowestUnopenedBag());
}

TEST_F(Levels, BagsThatTheStarsDoNotPayForAreShutFromTheEnd) {
  Holder::Cheat(22);
  Holder::SetMapBagOpened(1, 0);
  Holder::SetMapBagOpened(4, 2);
  Holder::FixReceivedBagsCount();
  EXPECT_EQ(Holder::GetOpenedBagsCount(), 3);
  const MapBagLocation next = *Holder::GetLowestUnopenedBag();
  // Season 1's first bag was opened by hand above, so finding it unopened shows that it was shut
  // again.
  EXPECT_EQ(std::pair(next.Season, next.Index), std::pair(1, 0));
}

TEST_F(Levels, MilestonesAreReportedAsAchievements) {
  Tracked listener;
  std::vector<Achievement> completed;
  Holder::OnAchievementCompleted.Subscribe(
      &listener, [&](Achievement achievement) { completed.push_back(achievement); });
  Holder::Cheat(59);
  Holder::TryGiveGoogleAchievementForSeasons();
  for (int i = 0; i < 5; ++i) Holder::TryGiveGoogleAchievementForLevelStreak();
  // The sixth call then counts as the first of a new streak and reports nothing.
  Holder::ResetLevelWinStreak();
  Holder::TryGiveGoogleAchievementForLevelStreak();
  Holder::TryGiveGoogleAchievementForFriendsOnline(24);
  using enum Achievement;
  // The order counts too: 24 friends pass two marks in one call, the lower reported first.
  EXPECT_THAT(completed, testing::ElementsAre(Season1, WinStreak5, Friends1, Friends10));
}

}  // namespace
}  // namespace bw
