#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "shop/ad_reward_results.h"
#include "shop/ads/ads_adapter.h"

namespace bw {

// Shows rewarded videos and grants their rewards. A video is on offer once two levels have been started since
// the last rewarded one.
class AdHelper : public Component {
 public:
  using AwardCallback = std::function<void(AdRewardResults, bool success)>;

  void Init();
  // Also starts a load on every idle network.
  void TryInitAfterStart();

  void ReportSessionStarted();
  int AdSessions() const { return _videoAdSessions; }
  bool IsSessionReady() const;
  bool IsAdReady() const;

  void ShowVideoAd(AdRewardResults results, AwardCallback award);
  bool IsWaitingForResult() const { return _isWaitForResult; }
  void Clean();
  // Shows a video and ignores its outcome.
  void TestShow() const { ChooseBestAdapter().ShowVideoAds(); }

  Event<bool> OnVideoResult;
  Event<AdRewardResults, bool> OnVideoAdsAward;

 private:
  void Bind(Binder& bind) override;

  void TryLoadVideo() const;
  IAdsAdapter& ChooseBestAdapter() const { return *adUnits.at(0); }
  Routine ResultResolver(bool rewarded);
  void ShowIndication(bool visible) const;
  void GiveReward();
  void Award(bool success);

  Ref<Node> attemptIndicator;
  std::vector<std::unique_ptr<IAdsAdapter>> adUnits;
  AwardCallback _awardCallback;
  AdRewardResults _results = AdRewardResults::Coins;
  int _videoAdSessions = 0;
  bool _isWaitForResult = false;
  bool _isInResultResolver = false;
  bool _inited = false;
};

}  // namespace bw
