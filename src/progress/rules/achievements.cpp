/*
 * Turns the player's progress into achievement events and keeps the two streak counters that some
 * of them are judged by. The win streak lives in the shared state and the day streak in the
 * player's data. No method here saves, so a changed day streak waits for the next write of that
 * data.
 */
#include <initializer_list>

#include "progress/rules/progress_state.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

using enum Achievement;

constexpr int MAX_WIN_STREAK = 100;
constexpr int MAX_DAYS_STREAK = 30;
constexpr int COINS_PER_STEP = 10;

struct Milestone {
  Achievement achievement;
  int threshold;
};

// Raises all milestones at or below the value, not just the newest: a streak of 15 raises
// WinStreak5 again along with WinStreak15. Listeners must put up with repeats.
void CompleteReached(int value, std::initializer_list<Milestone> milestones) {
  for (const auto [achievement, threshold] : milestones) {
    if (value >= threshold) UserDataHolder::OnAchievementCompleted.Raise(achievement);
  }
}

// Caps before adding, so the sum can neither overflow nor pass the limit: with a limit of 30, 29
// becomes 30 and 30 stays 30.
int CountOn(int& streak, int limit) {
  return streak = std::min(streak, limit - 1) + 1;
}

}  // namespace

void UserDataHolder::TryGiveGoogleAchievementForSeasons() {
  // The numbers count seasons from 1, IsLevelPassed from 0, so Season3 asks for the last level of
  // season 2.
  for (const auto [achievement, number] : {Milestone{Season1, 1}, {Season3, 3}, {Season20, 20}}) {
    if (IsLevelPassed(number - 1, MAX_LEVEL_IN_SEASON - 1)) OnAchievementCompleted.Raise(achievement);
  }
}

void UserDataHolder::TryGiveGoogleAchievementForLevelStreak() {
  CompleteReached(CountOn(GetState().levelWinStreak, MAX_WIN_STREAK),
                  {{WinStreak5, 5}, {WinStreak15, 15}, {WinStreak25, 25}});
}

void UserDataHolder::TryGiveGoogleAchievementForDaysStreak() {
  CompleteReached(CountOn(Data().GameDaysStreak, MAX_DAYS_STREAK), {{Days7, 7}, {Days30, 30}});
}

void UserDataHolder::ResetLevelWinStreak() {
  GetState().levelWinStreak = 0;
}

void UserDataHolder::TryGiveGoogleAchievementForFriendsOnline(int count) {
  CompleteReached(count, {{Friends1, 1}, {Friends10, 10}, {Friends25, 25}});
}

void UserDataHolder::GoogleAchievementsFriendsInvite(int postingCase) {
  if (postingCase == 0) OnAchievementIncremented.Raise(Invite, 1);
  OnAchievementIncremented.Raise(Sharing, 1);
}

void UserDataHolder::GoogleAchievementsVideo() {
  for (const Achievement achievement : {Video1, Video2}) OnAchievementIncremented.Raise(achievement, 1);
}

void UserDataHolder::GoogleAchievementsCoinsSpent(int startValue, int endValue) {
  if (endValue < startValue) {
    // The difference is taken in 64 bits because two ints can lie further apart than an int holds.
    // Only whole steps count: 25 coins spent give 2, and the other 5 are not carried over.
    const auto steps = static_cast<int>((int64_t{startValue} - endValue) / COINS_PER_STEP);
    for (const Achievement achievement : {CoinsSpent1, CoinsSpent2, CoinsSpent3})
      OnAchievementIncremented.Raise(achievement, steps);
  }
  CompleteReached(Data().Coins, {{Balance2000, 2000}, {Balance10000, 10000}, {Balance25000, 25000}});
}

}  // namespace bw
