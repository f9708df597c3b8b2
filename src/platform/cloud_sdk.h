#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "platform/service_client.h"

namespace bw {

class Settings;

// A phone's cloud services: crash reports, push messages, user properties and file storage. A desktop asks
// the service at the setting "cloud.url", and without one they are unavailable. Callbacks run inside Poll.
class CloudSdk {
 public:
  static constexpr std::string_view NAME = "Cloud services";
  static constexpr std::string_view AVAILABLE = "Available";

  struct PushInbox {
    std::string token;
    // Of the messages that were waiting.
    std::vector<std::string> senders;
  };

  CloudSdk(Network& network, const Settings& settings);

  void CheckAndFixDependencies(std::function<void(const std::string& status)> onChecked);
  // From now on every exception that reaches the log is sent as a crash report.
  void ReportUncaughtExceptionsAsFatal();
  // Goes with every later crash report.
  void SetCustomKey(std::string_view key, std::string value) { _customKeys.Set(key, std::move(value)); }
  void SetUserProperty(std::string_view name, std::string_view value);
  void SubscribeToPush(std::function<void(const std::optional<PushInbox>&)> onAnswer);
  // Into the bucket of the setting "cloud.bucket". Throws std::runtime_error when the file cannot be read.
  void PutFile(const std::string& path, std::string_view name, std::function<void(bool completed)> onEnded);
  void Poll();

 private:
  ServiceClient _service;
  std::string _bucket;
  Json _customKeys = Json::Object();
  // Exceptions are logged on any thread.
  std::mutex _crashesMutex;
  std::vector<std::string> _crashes;
  std::optional<LogListener> _crashListener;
};

}  // namespace bw
