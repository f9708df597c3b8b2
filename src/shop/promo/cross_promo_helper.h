#pragma once

namespace bw {

// Advertises our other game, Kelpford, at most once a day and only while it isn't installed.
class CrossPromoHelper {
 public:
  static constexpr double HOURS_TIMEOUT = 24;

  static bool IsCanShowPromo();
  static void ShowCrossPromo();
  // Opens the store page, and the first time pays the reward.
  static void CrossPromoButtonClicked();
};

}  // namespace bw
