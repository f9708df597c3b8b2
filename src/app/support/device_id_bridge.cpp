#include "app/support/device_id_bridge.h"

#include "app/platform_kind.h"
#include "engine/services.h"
#include "platform/device.h"

namespace bw {

void DeviceIdBridge::Init() {
  if (GetPlatformKind() == PlatformKind::Android) _androidId = GetDevice().DeviceId();
}

}  // namespace bw
