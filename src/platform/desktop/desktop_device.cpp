/*
 * Describes the computer from the environment, the system's own files and uname, and hands links
 * to xdg-open. What cannot be read gets a plain fallback, so callers need not handle a missing
 * locale or model. The device id is read or made at the first request and then kept in memory.
 */
#include "platform/desktop/desktop_device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/cipher.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/files.h"

namespace bw {
namespace {

constexpr size_t DEVICE_ID_BYTES = 8;

// Answers 0, or the system's error number. No shell is involved, so the link is only ever one argument.
int StartLinkHandler(std::string url) {
  std::string program = "xdg-open";
  char* arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int failure = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ))
    return failure;
  // The handler may run for as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return 0;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string dataFolder) : _dataFolder(std::move(dataFolder)) {}

// The first variable that is set and not empty decides. "de_DE.UTF-8" and "de_DE@euro" both give
// "de_DE", while "C" or "POSIX" ends the search with "en_US", even if a later variable names a
// language.
std::string DesktopDevice::Locale() const {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale(value, std::strcspn(value, ".@"));
    if (locale == "C" || locale == "POSIX") break;
    return locale;
  }
  return "en_US";
}

std::string DesktopDevice::Model() const {
  const std::string model = Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(""));
  return model.empty() ? "Desktop computer" : model;
}

std::string DesktopDevice::OperatingSystem() const {
  utsname system{};
  uname(&system);
  return Format("{0} {1} {2}", system.sysname, system.release, system.machine);
}

std::string DesktopDevice::DeviceId() const {
  if (!_deviceId.empty()) return _deviceId;

  const std::string path = Files::Join(_dataFolder, "device_id");
  auto id = Cipher::FromHex(Trim(Files::Read(path).value_or("")));
  // A missing, unreadable or wrongly sized id is replaced; a good one is 16 hex digits for its 8
  // bytes. If the new one cannot be saved, it still serves until the game ends.
  if (!id || id->size() != DEVICE_ID_BYTES) {
    id = Cipher::RandomBytes(DEVICE_ID_BYTES);
    std::string error;
    if (!Files::Write(path, Cipher::ToHex(*id), &error)) Log::Error("Cannot save the device id: " + error);
  }
  return _deviceId = Cipher::ToHex(*id);
}

bool DesktopDevice::OpenLink(const std::string& url) {
  if (!IsOpenable(url)) {
    Log::Warning("Not opening a link that is neither a web, a mail nor a store link");
    return false;
  }
  const int failure = StartLinkHandler(url);
  if (failure) Log::Warning(Format("Cannot open a link with xdg-open: {0}", std::strerror(failure)));
  // True means that xdg-open was started, not that it opened the link: its exit status is not
  // looked at.
  return !failure;
}

}  // namespace bw
