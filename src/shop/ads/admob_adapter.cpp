/*
 * Keeps a rewarded video at hand. Init starts a loop that polls the SDK every frame; LoadVideoAd
 * requests a video, and OnLoaded stores it or schedules another try. ShowVideoAds gives the video
 * away, and OnClosed passes on the outcome and schedules the next load.
 */
#include "shop/ads/admob_adapter.h"

#include "app/app_controller.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/services.h"

namespace bw {
namespace {

constexpr int MAX_RETRIES = 5;
constexpr float RELOAD_DELAY_SECONDS = 10;

}  // namespace

AdmobAdapter::AdmobAdapter(std::string videoId)
    : _sdk(GetNetwork(), GetSettings()), videoAdUnitId(std::move(videoId)) {}

void AdmobAdapter::Init() {
  AppController::GetInstance().StartRoutine(PollSdk(this));
}

// Static and run by the application object, so the loop holds only a Ref and ends once the adapter
// is gone.
Routine AdmobAdapter::PollSdk(Ref<AdmobAdapter> adapter) {
  while (adapter) {
    Log::Guard([&] { adapter->_sdk.Poll(); });
    co_await NextFrame();
  }
}

bool AdmobAdapter::IsAdReady() const {
  if (!rewardedAd) Log::Info("[Ads] Rewarded ad is null");
  Log::Info(Format("[Ads] IsAdReady: {0}", rewardedAd.has_value()));
  return rewardedAd.has_value();
}

void AdmobAdapter::LoadVideoAd() {
  if (_isVideoLoadingStarted || IsAdReady()) return;
  _isVideoLoadingStarted = true;
  Log::Info("Loading the rewarded ad.");
  _sdk.Load(videoAdUnitId, std::bind_front(&AdmobAdapter::OnLoaded, this));
}

void AdmobAdapter::OnLoaded(std::optional<RewardedAd> ad, const std::string& error) {
  _isVideoLoadingStarted = false;
  rewardedAd = std::move(ad);
  Log::Info(rewardedAd ? "Rewarded ad loaded with response : " + rewardedAd->id
                       : "Rewarded ad failed to load: " + error);
  // The first five failures in a row each schedule a retry. The sixth finds the counter at 5,
  // resets it and stops, until something calls LoadVideoAd again.
  if (rewardedAd || _requestRetries >= MAX_RETRIES) {
    _requestRetries = 0;
    return;
  }
  ++_requestRetries;
  WaitAndLoadVideo();
}

void AdmobAdapter::ShowVideoAds() {
  // Without a video the helper would keep its shadow up for ever: it hears of a close without reward at once.
  if (!rewardedAd) return OnClosed(false);
  // The slot is emptied before the show, so IsAdReady turns false at once and the same video can't
  // be shown twice.
  _sdk.Show(*std::exchange(rewardedAd, std::nullopt), std::bind_front(&AdmobAdapter::OnClosed, this));
}

void AdmobAdapter::OnClosed(bool rewarded) {
  OnAdsClosed.Raise(rewarded);
  WaitAndLoadVideo();
}

void AdmobAdapter::WaitAndLoadVideo() {
  InvokeAfter(RELOAD_DELAY_SECONDS, [this] { LoadVideoAd(); });
}

}  // namespace bw
