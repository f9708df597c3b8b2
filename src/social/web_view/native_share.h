#pragma once

#include <functional>
#include <string>

namespace bw {

// The device's share sheet. A desktop has none: it hands the text to the service at the setting
// "device.shareSheet", and without one sharing fails.
class NativeShare {
 public:
  static constexpr const char* ReceiverName = "BWNativeShareReceiver";

  // Answers on a later frame whether the sheet opened. What the player does with it is never known.
  static void Share(const std::string& text, const std::string& url, std::function<void(bool)> callback);
};

}  // namespace bw
