/*
 * Keeps track of which reward bags are open and works out what a bag holds. Bags are stored by
 * season, but searches number them through all seasons, so that "lowest" and "last" have one
 * meaning across the game. The current rewards follow from the count of open bags, so they move on
 * to the next bag as soon as SetMapBagOpened has run.
 */
#include "progress/rules/progress_state.h"

namespace bw {

using namespace GameConstants;
using namespace ProgressRules;

namespace {

constexpr int BAG_COINS[MAX_BAGS_COUNT] = {BAG1_COINS, BAG2_COINS, BAG3_COINS};
constexpr int SMALL_BAGS = 4;

bool IsBagIndex(int bagIndex) {
  return bagIndex >= 0 && bagIndex < MAX_BAGS_COUNT;
}

// The bag index is checked by `at`, which throws on a bad one; a negative index turns into a huge
// number and throws too.
bool& BagAt(int season, int bagIndex) {
  return SeasonAt(season).OpenedBags.at(static_cast<std::size_t>(bagIndex));
}

int BagsInGame() {
  return static_cast<int>(UserDataHolder::Data().Seasons.size()) * MAX_BAGS_COUNT;
}

// Counts the bags through all seasons.
bool& NthBag(int number) {
  // With 3 bags in a season, number 7 is bag 1 of season 2.
  return BagAt(number / MAX_BAGS_COUNT, number % MAX_BAGS_COUNT);
}

}  // namespace

bool UserDataHolder::GetBagState(int season, int bagIndex) {
  return BagAt(season, bagIndex);
}

int UserDataHolder::GetOpenedBagsCount() {
  int count = 0;
  for (const PlayerData::Season& season : Data().Seasons)
    count += static_cast<int>(std::ranges::count(season.OpenedBags, true));
  return count;
}

std::optional<MapBagLocation> UserDataHolder::GetLowestUnopenedBag() {
  for (int number = 0; number < BagsInGame(); ++number) {
    if (!NthBag(number)) return MapBagLocation{number / MAX_BAGS_COUNT, number % MAX_BAGS_COUNT};
  }
  return std::nullopt;
}

void UserDataHolder::SetMapBagOpened(int seasonIndex, int index) {
  BagAt(seasonIndex, index) = true;
  // Raised after the flag is set, so listeners already count this bag, and before the save, so
  // what they change in the player's data is written with it.
  OnBagOpened.Raise();
  WriteUserData();
}

// Closes the bags that the stars don't pay for, the last ones first. With 5 bags open and stars
// for 3, the two open bags with the highest numbers are closed.
void UserDataHolder::FixReceivedBagsCount() {
  int unpaid = GetOpenedBagsCount() - GetTotalStarsCount() / STARS_PER_BAG;
  if (unpaid <= 0) return;
  for (int number = BagsInGame() - 1; number >= 0 && unpaid > 0; --number) {
    // The exchange closes the bag and tells whether it was open, so bags that were closed already
    // don't lower the count.
    if (std::exchange(NthBag(number), false)) --unpaid;
  }
  WriteUserData();
}

int UserDataHolder::GetStarsForBag(int bagIndex) {
  return (bagIndex + 1) * STARS_PER_BAG;
}

int UserDataHolder::GetPrevStarsWindowValue() {
  return Data().PreviousStarsWindowValue;
}

void UserDataHolder::SetPrevStarsWindowValue(int stars) {
  Data().PreviousStarsWindowValue = stars;
  WriteUserData();
}

std::vector<RewardData> UserDataHolder::GetCurrentBagRewards() {
  const int opened = GetOpenedBagsCount();
  // Relies on bags being opened in order: with 3 in a season, 7 open ones make bag 1 the next.
  const int bagIndex = opened % MAX_BAGS_COUNT;
  return opened < SMALL_BAGS ? GetSmallBagRewards(bagIndex) : GetBagRewards(bagIndex);
}

std::vector<RewardData> UserDataHolder::GetBagRewards(int bagIndex) {
  using enum BonusTypes;
  using Boosters = std::vector<BonusRewardData>;
  std::vector<RewardData> rewards = GetSmallBagRewards(bagIndex);
  if (bagIndex == 0) rewards.emplace_back(Boosters{{Mixer, 1}});
  if (bagIndex == 1) rewards.emplace_back(Boosters{{LineVertical, 1}, {SingleTile, 1}});
  return rewards;
}

// The first season pays coins alone, even for its last bag. A bad bag index goes to the other
// overload, which returns an empty list for it.
std::vector<RewardData> UserDataHolder::GetBagRewards(int bagIndex, int seasonIndex) {
  if (seasonIndex > 0 || !IsBagIndex(bagIndex)) return GetBagRewards(bagIndex);
  return {RewardData(GetBagCoinsReward(bagIndex), false)};
}

std::vector<RewardData> UserDataHolder::GetSmallBagRewards(int bagIndex) {
  if (!IsBagIndex(bagIndex)) return {};
  std::vector rewards{RewardData(GetBagCoinsReward(bagIndex), false)};
  if (bagIndex == MAX_BAGS_COUNT - 1) rewards.emplace_back(BAG3_UNLIM_COUNT, true);
  return rewards;
}

int UserDataHolder::GetBagCoinsReward(int bagIndex) {
  return IsBagIndex(bagIndex) ? BAG_COINS[bagIndex] : 0;
}

}  // namespace bw
