#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/service_client.h"

namespace bw {

class Settings;

// Facebook's app events. A desktop has no such SDK: it asks the service at the setting
// "analytics.appEventsUrl", and without one it never becomes initialised.
class AppEventsSdk {
 public:
  AppEventsSdk(Network& network, const Settings& settings);

  bool IsInitialized() const { return _isInitialized; }
  // Calls back, inside Poll, only when it has succeeded.
  void Init(std::function<void()> onInitialized);
  void ActivateApp();
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters);
  void LogPurchase(float amount, std::string_view currency, const Json& parameters);
  void Poll() { _service.Poll(); }

 private:
  ServiceClient _service;
  bool _isInitialized = false;
};

}  // namespace bw
