#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bw {

// The device's lasting id, for support and for the game server. Only Android has one: elsewhere, and before
// Init, it is empty.
class DeviceIdBridge : public Component {
 public:
  void Init();
  const std::string& GetDeviceId() const { return GetAndroidID(); }
  const std::string& GetAndroidID() const { return _androidId; }

 private:
  std::string _androidId;
};

}  // namespace bw
