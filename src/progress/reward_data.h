#pragma once

#include <vector>

#include "progress/bonus_types.h"

namespace bw {

struct BonusRewardData {
  BonusTypes Type = BonusTypes::SingleTile;
  int Count = 0;

  bool operator==(const BonusRewardData&) const = default;
};

// The named sets of boosters that offers and chests hold.
enum class BonusPackageType {
  Package1,
  Package2,
  Package3,
  BonusWholesale1,
  BonusWholesale2,
  BonusWholesale3,
  BonusWholesale4,
  ForkPlough,
  ForkTornado,
  PloughTornado,
  NewbiePack,
  SalePack1,
  SalePack2,
  SalePack3,
  SalePack4,
};

// One reward: coins, some boosters, or a time of unlimited lives. UserDataHolder::Award grants it.
struct RewardData {
  // The quantity is coins, or with `isUnlim` seconds.
  RewardData(int quantity, bool isUnlim);
  explicit RewardData(std::vector<BonusRewardData> bonuses);
  explicit RewardData(BonusPackageType type);

  bool operator==(const RewardData&) const = default;

  bool IsBonus = false;
  bool IsUnlim = false;
  std::vector<BonusRewardData> Bonuses;
  int Coins = 0;
  int Time = 0;
};

// All that a paid product gives.
struct PurchaseGoods {
  int Coins = 0;
  std::vector<BonusRewardData> Bonuses;
  int UnlimitedSeconds = 0;
};

}  // namespace bw
