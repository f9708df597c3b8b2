/*
 * Takes the language from the locale, and checks a link's scheme before noting it as opened.
 */
#include "platform/device.h"

#include "base/text.h"

namespace bw {

std::string Device::SystemLanguage() const {
  // "ru_RU" gives "ru".
  return Split(Locale(), '_').front();
}

bool Device::IsOpenable(const std::string& url) {
  const std::string lowered = ToLower(url);
  for (const char* scheme : {"http://", "https://", "mailto:", "market://", "itms-apps://"}) {
    if (lowered.starts_with(scheme)) return true;
  }
  return false;
}

bool VirtualDevice::OpenLink(const std::string& url) {
  if (!IsOpenable(url)) return false;
  openedLinks.push_back(url);
  return true;
}

}  // namespace bw
