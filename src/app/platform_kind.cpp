/*
 * Reads the settings anew on each call and compares names exactly, so "android" in lower case
 * gives Other, for which GetStorePage picks the Android link.
 */
#include "app/platform_kind.h"

#include "engine/services.h"
#include "platform/settings.h"

namespace bw {

PlatformKind GetPlatformKind() {
  const std::string name = GetSettings().GetString("application.platform");
  if (name == "Android") return PlatformKind::Android;
  return name == "Apple" ? PlatformKind::Apple : PlatformKind::Other;
}

std::string GetStorePage() {
  return GetSettings().GetString(GetPlatformKind() == PlatformKind::Apple ? "links.appleStore"
                                                                          : "links.androidStore");
}

}  // namespace bw
