#pragma once

#include <string>

#include "platform/device.h"

namespace bw {

// A Linux desktop. Its id is a random number kept in the data folder, which tells nothing about the machine.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(std::string dataFolder);

  std::string Locale() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  std::string DeviceId() const override;
  bool OpenLink(const std::string& url) override;

 private:
  std::string _dataFolder;
  mutable std::string _deviceId;
};

}  // namespace bw
