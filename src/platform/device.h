#pragma once

#include <set>
#include <string>
#include <vector>

namespace bw {

// What the game asks of the machine that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  // Language and country, such as "ru_RU".
  virtual std::string Locale() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  // The same at every start.
  virtual std::string DeviceId() const = 0;
  // Hands a link to the browser or the mail client. False when it could not be handed over.
  virtual bool OpenLink(const std::string& url) = 0;
  // Whether that phone application is installed. A desktop has none.
  virtual bool CanLaunchApp(const std::string& /*packageId*/) const { return false; }

  // The locale's language code, such as "ru".
  std::string SystemLanguage() const;

 protected:
  // Links can come from a server, so only web, mail and store links are opened, never a file or an option.
  static bool IsOpenable(const std::string& url);
};

// A device for runs with no desktop: it answers what it is told to, and notes links down unopened.
class VirtualDevice final : public Device {
 public:
  std::string Locale() const override { return locale; }
  std::string Model() const override { return "Virtual device"; }
  std::string OperatingSystem() const override { return "None"; }
  std::string DeviceId() const override { return deviceId; }
  bool OpenLink(const std::string& url) override;
  bool CanLaunchApp(const std::string& packageId) const override { return installedApps.contains(packageId); }

  std::string locale = "en_US";
  std::string deviceId = "0123456789abcdef";
  std::set<std::string> installedApps;
  std::vector<std::string> openedLinks;
};

}  // namespace bw
