#pragma once

#include "shop/ads/ads_adapter.h"

namespace bw {

// A stand-by adapter without a network, for trying the rewards out: each step just takes two seconds.
class DummyAdsAdapter : public IAdsAdapter {
 public:
  void Init() override {}
  bool IsVideoLoadingStarted() const override { return _isVideoLoadingStarted; }
  bool IsAdReady() const override { return _isAdReady; }
  void LoadVideoAd() override;
  void ShowVideoAds() override;

 private:
  bool _isVideoLoadingStarted = false;
  bool _isAdReady = false;
};

}  // namespace bw
