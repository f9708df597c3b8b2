#include "app/support/device_id_bridge.h"

#include "app/platform_kind.h"
#include "engine/services.h"
#include "platform/device.h"

namespace bw {

void DeviceIdBridge::Init() {
  _hasPhoneId = GetPlatformKind() == PlatformKind::Android;
  if (_hasPhoneId) _androidId = GetDevice().DeviceId();
}

void DeviceIdBridge::Getidfv_gadid(std::function<void(const std::string&)> callback) {
  _callback = std::move(callback);
  if (!_hasPhoneId) {
    if (_callback) _callback(GetDevice().DeviceId());
    return;
  }
  // The phone answers by message, so the answer comes on a later frame, never inside this call.
  After(0, [this] { GetIDCallback(_androidId); });
}

void DeviceIdBridge::GetIDCallback(const std::string& id) {
  if (!_callback) return;
  _callback(id.empty() ? GetDevice().DeviceId() : id);
}

void DeviceIdBridge::Dispose() {
  _hasPhoneId = false;
  _androidId.clear();
}

}  // namespace bw
