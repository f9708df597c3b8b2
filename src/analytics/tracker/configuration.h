#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace bw::MobileEventTracker {

// Where and how the event tracker sends.
struct Configuration {
  static constexpr const char* SESSION_KEY = "mtSessionId";
  static constexpr const char* LAST_EVENT_TIME_KEY = "lastEventTime";

  // The empty date before the first event.
  static DateTime LastEventTime();
  static int SessionCount();

  std::string AppName;
  std::string ModuleVersion;
  // A longer pause between two events, in seconds, starts a new session.
  int SessionDuration = 0;
  int MaxPackageSize = 10;
  bool IsAutoSessionCounter = false;
  std::string PacketUrl;
  std::string SingleUrl;
  bool IsDebug = false;
  // These two are in milliseconds.
  int64_t SendInterval = 10'000;
  int WebRequestTimeout = 5000;
  bool IsSecurityModeEnabled = true;
  bool UseSyncWebRequests = false;
  int DefaultConnectionLimit = 100;
};

using ConfigurationPtr = std::shared_ptr<const Configuration>;

// A piece of the tracker. It may have no configuration, and logs only under one that asks for it.
class IConfigurable {
 public:
  virtual ~IConfigurable() = default;

  virtual void SetConfiguration(const ConfigurationPtr& configuration) { _configuration = configuration; }
  const ConfigurationPtr& GetConfiguration() const { return _configuration; }

 protected:
  void Log(std::string_view message) const;

 private:
  ConfigurationPtr _configuration;
};

}  // namespace bw::MobileEventTracker
