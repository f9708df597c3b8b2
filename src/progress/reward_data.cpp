/*
 * Builds a reward in one of three forms: coins, seconds of unlimited lives, or a list of boosters.
 * A package type is first turned into its fixed list and then goes through the booster
 * constructor, so a package reward equals one built by hand from the same list in the same order.
 */
#include "progress/reward_data.h"

#include <utility>

namespace bw {
namespace {

std::vector<BonusRewardData> BoostersOf(BonusPackageType type) {
  using enum BonusTypes;
  using enum BonusPackageType;
  switch (type) {
    case Package1:
      return {{SingleTile, 5}, {LineVertical, 5}};
    case Package2:
      return {{Mixer, 6}, {SingleTile, 6}};
    case Package3:
      return {{Mixer, 7}, {LineVertical, 7}};
    case BonusWholesale1:
      return {{SingleTile, 3}, {LineVertical, 1}};
    case BonusWholesale2:
      return {{SingleTile, 2}, {LineVertical, 4}};
    case BonusWholesale3:
      return {{SingleTile, 4}, {LineVertical, 5}, {Mixer, 4}};
    case BonusWholesale4:
      return {{SingleTile, 9}, {LineVertical, 12}, {Mixer, 4}};
    case ForkPlough:
      return {{SingleTile, 1}, {LineVertical, 1}};
    case ForkTornado:
      return {{SingleTile, 1}, {Mixer, 1}};
    case PloughTornado:
      return {{LineVertical, 1}, {Mixer, 1}};
    case NewbiePack:
      return {{SingleTile, 3}, {LineVertical, 3}, {Mixer, 3}};
    case SalePack1:
      return {{SingleTile, 2}, {LineVertical, 2}};
    case SalePack2:
      return {{SingleTile, 3}, {LineVertical, 3}, {Mixer, 1}};
    case SalePack3:
      return {{SingleTile, 5}, {LineVertical, 5}};
    case SalePack4:
      return {{SingleTile, 10}, {LineVertical, 10}, {Mixer, 5}};
  }
  // Reached only by a value outside the enum, such as one cast from a number. The reward is then a
  // bonus with no boosters in it.
  return {};
}

}  // namespace

// One number fills one of two fields: (50, false) gives 50 coins and no time, (3600, true) gives
// an hour and no coins.
RewardData::RewardData(int quantity, bool isUnlim)
    : IsUnlim(isUnlim), Coins(isUnlim ? 0 : quantity), Time(isUnlim ? quantity : 0) {}

RewardData::RewardData(std::vector<BonusRewardData> bonuses) : IsBonus(true), Bonuses(std::move(bonuses)) {}

RewardData::RewardData(BonusPackageType type) : RewardData(BoostersOf(type)) {}

}  // namespace bw
