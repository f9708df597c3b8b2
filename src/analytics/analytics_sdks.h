#pragma once

#include "engine/scene/component.h"

namespace bw {

class AnalyticsSdk;
class AppEventsSdk;
class CloudSdk;

// The way to the three outside services that the game reports to. The component delivers their answers.
class AnalyticsSdks : public Component {
 public:
  static AnalyticsSdk& Analytics();
  static AppEventsSdk& AppEvents();
  static CloudSdk& Cloud();

 private:
  void OnUpdate() override;
};

}  // namespace bw
