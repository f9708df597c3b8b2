#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace bw {

// The device's lasting id, for support and for the game server. Only Android reaches the phone's id:
// elsewhere, before Init and after Dispose it is empty. The id can also be asked for by message, which
// answers later on Android and at once, with the device's own identifier, anywhere else.
class DeviceIdBridge : public Component {
 public:
  void Init();
  const std::string& GetDeviceId() const { return GetAndroidID(); }
  const std::string& GetAndroidID() const { return _androidId; }
  void Getidfv_gadid(std::function<void(const std::string&)> callback);
  // The answer to Getidfv_gadid.
  void GetIDCallback(const std::string& id);
  void Dispose();

 private:
  bool _hasPhoneId = false;
  std::string _androidId;
  std::function<void(const std::string&)> _callback;
};

}  // namespace bw
