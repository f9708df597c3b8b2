#pragma once

namespace bw {

// What a rewarded video grants.
enum class AdRewardResults {
  Coins = 0,
  Moves = 1,
  Lives = 2,
  Supertile = 3,
};

}  // namespace bw
