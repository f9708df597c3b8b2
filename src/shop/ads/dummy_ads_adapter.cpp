/*
 * Imitates a network with timers: a video shown at 0 s closes as rewarded at 2 s, starts loading
 * at 4 s and is ready at 6 s.
 */
#include "shop/ads/dummy_ads_adapter.h"

namespace bw {
namespace {

constexpr float STEP_SECONDS = 2;

}  // namespace

void DummyAdsAdapter::LoadVideoAd() {
  _isVideoLoadingStarted = true;
  InvokeAfter(STEP_SECONDS, [this] {
    _isVideoLoadingStarted = false;
    _isAdReady = true;
  });
}

void DummyAdsAdapter::ShowVideoAds() {
  _isAdReady = false;
  InvokeAfter(STEP_SECONDS, [this] {
    OnAdsClosed.Raise(true);
    InvokeAfter(STEP_SECONDS, [this] { LoadVideoAd(); });
  });
}

}  // namespace bw
