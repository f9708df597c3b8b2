/*
 * Turns loading and showing a rewarded video into the service calls "load" and "show". The ad's id
 * ties them together: Load hands it out in a RewardedAd and Show sends it back.
 */
#include "platform/rewarded_ads_sdk.h"

#include "platform/settings.h"

namespace bw {

RewardedAdsSdk::RewardedAdsSdk(Network& network, const Settings& settings)
    : _service(network, settings.GetString("ads.url")) {}

void RewardedAdsSdk::Load(const std::string& unitId,
                          std::function<void(std::optional<RewardedAd>, const std::string&)> onLoaded) {
  _service.Call("load", Json::Object({{"unit", unitId}}), [onLoaded](const std::optional<Json>& reply) {
    if (!reply) return onLoaded(std::nullopt, "unavailable");
    // A reply without "ad" is a refusal, and its own error text goes to the caller.
    if (!reply->Has("ad")) return onLoaded(std::nullopt, reply->GetString("error"));
    onLoaded(RewardedAd{reply->GetString("ad")}, {});
  });
}

void RewardedAdsSdk::Show(const RewardedAd& ad, std::function<void(bool)> onClosed) {
  _service.Call("show", Json::Object({{"ad", ad.id}}), [onClosed](const std::optional<Json>& reply) {
    onClosed(reply && reply->GetBool("rewarded"));
  });
}

}  // namespace bw
