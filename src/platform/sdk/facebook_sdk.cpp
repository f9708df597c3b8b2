/*
 * Passes log-in, sharing and requests on to a service and keeps the access token that its replies
 * bring. That token is the whole log-in state. The three dialogs share ShowDialog, which updates
 * the token and turns each reply into a Result.
 */
#include "platform/sdk/facebook_sdk.h"

namespace bw {

void FacebookSdk::Init(std::function<void()> onComplete) {
  if (_isInitialized) return onComplete();
  _client.Call("init", Json::Object(), [this, onComplete](const std::optional<Json>& reply) {
    // A failed call leaves this false, so a later Init asks the service again.
    _isInitialized = reply.has_value();
    if (reply) _accessToken = reply->GetString("accessToken");
    onComplete();
  });
}

void FacebookSdk::ActivateApp() {
  _client.Call("activate", Json::Object(), [](const auto&) {});
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
  // ShowDialog keeps the token it finds when a reply brings none, so the old one must go first;
  // otherwise a failed log-in would still count as logged in.
  _accessToken.clear();
  ShowDialog("login", Json::Object({{"permissions", Json::ArrayOf(permissions)}}), std::move(callback));
}

void FacebookSdk::LogOut() {
  _accessToken.clear();
  _client.Call("logout", Json::Object(), [](const auto&) {});
}

void FacebookSdk::ShareLink(const Link& link, Callback callback) {
  ShowDialog("share",
             Json::Object({{"link", link.contentUrl},
                           {"title", link.title},
                           {"description", link.description},
                           {"picture", link.pictureUrl}}),
             std::move(callback));
}

void FacebookSdk::AppRequest(const Request& request, Callback callback) {
  ShowDialog("request",
             Json::Object({{"message", request.message},
                           {"to", Json::ArrayOf(request.to)},
                           {"filters", Json::ArrayOf(request.filters)}}),
             std::move(callback));
}

void FacebookSdk::ShowDialog(std::string_view dialog, const Json& arguments, Callback callback) {
  _client.Call(dialog, arguments, [this, callback](const std::optional<Json>& reply) {
    if (!reply) return callback({.error = "unavailable"});
    // Replies to sharing and requests need not carry a token; the fallback then keeps the present
    // one.
    _accessToken = reply->GetString("accessToken", _accessToken);
    const Json& result = (*reply)["result"];
    callback({reply->GetString("error"), result.IsNull() ? "" : result.Dump(), result.GetStrings("to")});
  });
}

}  // namespace bw
