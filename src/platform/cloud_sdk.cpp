/*
 * Wraps a cloud service for status checks, push, uploads, user properties and crash reports.
 * Requests go out through one service client, and Poll has to be called regularly to drive it.
 * Crashes take a longer way: a log listener collects them under a mutex, and the next Poll sends
 * them.
 */
#include "platform/cloud_sdk.h"

#include <stdexcept>

#include "base/cipher.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace bw {

CloudSdk::CloudSdk(Network& network, const Settings& settings)
    : _service(network, settings.GetString("cloud.url")), _bucket(settings.GetString("cloud.bucket")) {}

void CloudSdk::CheckAndFixDependencies(std::function<void(const std::string&)> onChecked) {
  _service.Call("check", Json::Object(), [done = std::move(onChecked)](const std::optional<Json>& reply) {
    // No reply counts as a null object, so the status is "Unavailable".
    done(reply.value_or(Json()).GetString("status", "Unavailable"));
  });
}

void CloudSdk::ReportUncaughtExceptionsAsFatal() {
  _crashListener.emplace([this](LogType type, std::string_view message) {
    if (type != LogType::Exception) return;
    // The listener only stores the message, under a lock because exceptions may be logged on other
    // threads.
    const std::scoped_lock lock(_crashesMutex);
    _crashes.emplace_back(message);
  });
}

void CloudSdk::SetUserProperty(std::string_view name, std::string_view value) {
  _service.Notify("property", Json::Object({{"name", name}, {"value", value}}));
}

void CloudSdk::SubscribeToPush(std::function<void(const std::optional<PushInbox>&)> onAnswer) {
  _service.Call("push", Json::Object(), [done = std::move(onAnswer)](const std::optional<Json>& reply) {
    if (!reply) return done(std::nullopt);
    done(PushInbox{reply->GetString("token"), reply->GetStrings("senders")});
  });
}

void CloudSdk::PutFile(const std::string& path, std::string_view name, std::function<void(bool)> onEnded) {
  const auto contents = Files::Read(path);
  // An unreadable file throws at once, and onEnded isn't called.
  if (!contents) throw std::runtime_error("Cannot read the file to upload: " + path);
  _service.Call("upload",
                Json::Object({{"bucket", _bucket}, {"name", name}, {"base64", Cipher::ToBase64(*contents)}}),
                [done = std::move(onEnded)](const std::optional<Json>& reply) {
                  // False both without a reply and when the reply doesn't confirm storage.
                  done(reply && reply->GetBool("stored"));
                });
}

void CloudSdk::Poll() {
  _service.Poll();
  if (!_crashListener) return;
  std::vector<std::string> crashes;
  {
    const std::scoped_lock lock(_crashesMutex);
    // Swapping keeps the lock short and releases it before Notify, so an exception logged while
    // sending can still be stored; it goes out on the next Poll.
    crashes.swap(_crashes);
  }
  for (const std::string& message : crashes)
    _service.Notify("crash", Json::Object({{"message", message}, {"fatal", true}, {"keys", _customKeys}}));
}

}  // namespace bw
