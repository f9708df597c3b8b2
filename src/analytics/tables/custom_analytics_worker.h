#pragma once

#include <string>
#include <vector>

namespace bw {

class IAnalycicsObject;

struct CustomWorkerAnalyticsInitData {
  std::string SingleUrl;
  std::string PackageUrl;
  int MaxPackageSize = 0;
  int SessionDuration = 0;
  std::string AndroidAppId;
  std::string IosAppId;
};

// The place of a sender for the game's own analytics channel. The channel is switched off: it has its list
// of events, and discards what it is given.
class CustomAnalyticsWorker {
 public:
  explicit CustomAnalyticsWorker(const CustomWorkerAnalyticsInitData&) {}

  // Each is "major.minor".
  static const std::vector<std::string>& EventIDs();
  void SendObject(const IAnalycicsObject&) {}
};

}  // namespace bw
