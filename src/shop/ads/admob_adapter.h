#pragma once

#include "engine/routines/routine.h"
#include "platform/rewarded_ads_sdk.h"
#include "shop/ads/ads_adapter.h"

namespace bw {

// The ad network's rewarded videos. It keeps one video loaded, and tries a failed load a few times more.
class AdmobAdapter : public IAdsAdapter {
 public:
  explicit AdmobAdapter(std::string videoId);

  void Init() override;
  bool IsVideoLoadingStarted() const override { return _isVideoLoadingStarted; }
  bool IsAdReady() const override;
  void LoadVideoAd() override;
  void ShowVideoAds() override;

 private:
  static Routine PollSdk(Ref<AdmobAdapter> adapter);

  void OnLoaded(std::optional<RewardedAd> ad, const std::string& error);
  void OnClosed(bool rewarded);
  void WaitAndLoadVideo();

  RewardedAdsSdk _sdk;
  std::string videoAdUnitId;
  std::optional<RewardedAd> rewardedAd;
  int _requestRetries = 0;
  bool _isVideoLoadingStarted = false;
};

}  // namespace bw
