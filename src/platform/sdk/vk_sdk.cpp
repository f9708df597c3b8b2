/*
 * Signs in and out and passes requests on through a service, holding the access token in between.
 * Login and Logout report through events, Call through its callback.
 */
#include "platform/sdk/vk_sdk.h"

namespace bw {

void VkSdk::Login(const std::string& appId, const std::string& scope) {
  _client.Call("login", Json::Object({{"appId", appId}, {"scope", scope}}),
               [this](const std::optional<Json>& reply) {
                 // Stored before the event, so that listeners can read it. Empty means denied.
                 _accessToken = reply ? reply->GetString("accessToken") : "";
                 (_accessToken.empty() ? AccessDenied : LoggedIn).Raise();
               });
}

void VkSdk::Logout() {
  // Gone at once, while LoggedOut waits for the answer, even a failed one.
  _accessToken.clear();
  _client.Call("logout", Json::Object(), [this](const auto&) { LoggedOut.Raise(); });
}

void VkSdk::Call(const std::string& request, std::function<void(const Json&)> callback) {
  _client.Call("call", Json::Object({{"request", request}}), [callback](const std::optional<Json>& reply) {
    callback(reply.value_or(
        Json::Object({{"error", Json::Object({{"error_code", -1}, {"error_msg", "unavailable"}})}})));
  });
}

}  // namespace bw
