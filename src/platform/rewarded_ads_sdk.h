#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/service_client.h"

namespace bw {

class Settings;

// A loaded video, good for one showing.
struct RewardedAd {
  std::string id;
};

// An ad network's rewarded videos. A desktop has none: it asks the service at the setting "ads.url", and
// without one every load fails. Callbacks run inside Poll.
class RewardedAdsSdk {
 public:
  RewardedAdsSdk(Network& network, const Settings& settings);

  void Load(const std::string& unitId,
            std::function<void(std::optional<RewardedAd>, const std::string& error)> onLoaded);
  // A video that breaks off is closed without its reward.
  void Show(const RewardedAd& ad, std::function<void(bool rewardEarned)> onClosed);
  void Poll() { _service.Poll(); }

 private:
  ServiceClient _service;
};

}  // namespace bw
