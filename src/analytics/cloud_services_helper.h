#pragma once

#include <functional>
#include <string>

namespace bw {

class Component;

// The front of the cloud services: their start-up check, push messages, crash keys and uploads.
class CloudServicesHelper {
 public:
  // Starts the check; its routine runs on the host.
  static void InitCloudServices(Component& host);
  static bool IsReady();
  // The check is under way and may still succeed.
  static bool IsChecking();

  static void SetSeasonCompleted(int count);
  // Names the level in later crash reports.
  static void SetCurrentLevel(int season, int level);
  // Stores the file under its own name. There is no callback when the upload cannot start.
  static void SendFile(const std::string& filePath, std::function<void(bool)> callback);
};

}  // namespace bw
