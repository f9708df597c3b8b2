#pragma once

#include <string>
#include <string_view>

#include "platform/service_client.h"

namespace bw {

class Settings;

// The service that counts gameplay and shop events. It is reached at the setting "analytics.url"; without
// one, and before Init, events go nowhere.
class AnalyticsSdk {
 public:
  AnalyticsSdk(Network& network, const Settings& settings);

  void Init(std::string apiKey);
  void LogEvent(std::string_view name, const Json& properties);
  void Poll() { _service.Poll(); }

  // Whether events are also written to the log.
  bool logging = false;

 private:
  ServiceClient _service;
  std::string _apiKey;
};

}  // namespace bw
