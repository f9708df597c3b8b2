/*
 * Carries a rewarded video from the request to the payout. ShowVideoAd stores the callback and the
 * reward kind, puts up the shadow and hands over to an adapter. That adapter's OnAdsClosed starts
 * ResultResolver, which waits briefly and then either pays through GiveReward or reports failure
 * through Award. Init has to run first, since it creates the adapter that a show relies on. A
 * saved session counter decides when a video may be offered and returns to zero with a reward.
 */
#include "shop/ads/ad_helper.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "shop/ads/ads_adapter_factory.h"
#include "ui/rewards/reward_window.h"
#include "ui/rewards/video_reward_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr int SESSIONS_PER_VIDEO = 2;
constexpr float RESULT_DELAY_SECONDS = 1.5f;

}  // namespace

void AdHelper::Bind(Binder& bind) {
  bind.Child(attemptIndicator, "AttemptIndicator");
}

void AdHelper::Init() {
  _videoAdSessions = PlayerPrefsSaver::ReadAdData();
  adUnits.push_back(
      AdsAdapterFactory::CreateAdapter(AdsAdapterType::Admob, GetSettings().GetString("ads.videoUnitId")));
  TryInitAfterStart();
}

void AdHelper::TryInitAfterStart() {
  // The exchange lets only the first call initialise and subscribe. A second subscription would
  // start two resolvers for one close. Later calls go straight to the load.
  if (!std::exchange(_inited, true)) {
    for (const auto& adapter : adUnits) {
      adapter->Init();
      adapter->OnAdsClosed.Subscribe(this, [this](bool rewarded) { StartRoutine(ResultResolver(rewarded)); });
    }
  }
  TryLoadVideo();
}

void AdHelper::TryLoadVideo() const {
  if (!GetNetwork().IsReachable()) return;
  for (const auto& adapter : adUnits) {
    if (!adapter->IsVideoLoadingStarted()) adapter->LoadVideoAd();
  }
}

void AdHelper::ReportSessionStarted() {
  // The counter stops at the threshold: four starts after a reward give 1, 2, 2, 2.
  if (_videoAdSessions < SESSIONS_PER_VIDEO) ++_videoAdSessions;
  PlayerPrefsSaver::WriteAdData(_videoAdSessions);
}

bool AdHelper::IsSessionReady() const {
  Log::Info(Format("[Ads] IsSessionReady: {0}", _videoAdSessions));
  return _videoAdSessions >= SESSIONS_PER_VIDEO;
}

bool AdHelper::IsAdReady() const {
  return std::ranges::any_of(adUnits, &IAdsAdapter::IsAdReady);
}

void AdHelper::ShowVideoAd(AdRewardResults results, AwardCallback award) {
  _awardCallback = std::move(award);
  _results = results;
  ShowIndication(true);
  _isWaitForResult = true;
  ChooseBestAdapter().ShowVideoAds();
}

// The shadow stays up after the video while a window is open, for it is that window's shadow then.
void AdHelper::ShowIndication(bool visible) const {
  WindowsController& windows = WindowsController::GetInstance();
  windows.EnableShadow(visible || windows.WindowsCount() > 0);
  attemptIndicator->SetActive(visible);
}

Routine AdHelper::ResultResolver(bool rewarded) {
  // Drops a close that no ShowVideoAd is waiting for, such as one from TestShow, and a second
  // close that comes during the delay.
  if (_isInResultResolver || !_isWaitForResult) co_return;
  _isInResultResolver = true;
  co_await Seconds(RESULT_DELAY_SECONDS);
  // Cleared before the award, which may ask for the next video at once.
  _isInResultResolver = false;
  _isWaitForResult = false;
  ShowIndication(false);
  if (rewarded) {
    GiveReward();
  } else {
    Award(false);
  }
  OnVideoResult.Raise(rewarded);
}

void AdHelper::GiveReward() {
  // First, so that it reaches the disk with the reward.
  PlayerPrefsSaver::WriteAdData(0);
  // The old count goes along with the reward, while the field drops to zero to match what was just
  // written.
  UserDataHolder::GiveAdReward(std::exchange(_videoAdSessions, 0), _results);
  if (_results == AdRewardResults::Coins) return Award(true);

  WindowsController& windows = WindowsController::GetInstance();
  const Action award = [this] { Award(true); };
  if (_results == AdRewardResults::Supertile) {
    return windows.ShowWindow<VideoRewardWindow>(WindowType::VideoReward)->VideoRewardInit(award);
  }
  const auto prize =
      _results == AdRewardResults::Moves ? RewardWindowResults::Moves : RewardWindowResults::Lives;
  windows.ShowWindow<RewardWindow>(WindowType::Reward)->RewardInit(prize, award);
}

void AdHelper::Award(bool success) {
  // The kind is taken and reset before the callback runs. A callback that calls ShowVideoAd can
  // then set its own kind, and the event below still reports this video's.
  const AdRewardResults results = std::exchange(_results, AdRewardResults::Coins);
  CallOnce(_awardCallback, results, success);
  OnVideoAdsAward.Raise(results, success);
}

void AdHelper::Clean() {
  _awardCallback = nullptr;
  _results = AdRewardResults::Coins;
}

}  // namespace bw
