#include "shop/promo/install_check_helper.h"

#include <exception>

#include "app/platform_kind.h"
#include "engine/services.h"
#include "platform/device.h"
#include "progress/user_data_holder.h"

namespace bw {

bool InstallCheckHelper::IsAppInstalled(const std::string& packageName) {
  try {
    switch (GetPlatformKind()) {
      case PlatformKind::Android:
        return GetDevice().CanLaunchApp(packageName);
      case PlatformKind::Apple:
        // It can't be asked there, so a player who has gone to the store is taken at their word.
        return UserDataHolder::IsCrossPromoRewardTaken();
      case PlatformKind::Other:
        break;
    }
    return false;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace bw
