/*
 * Posts forms and JSON texts and reports how they ended. The public PostString and PostPacket
 * encode the body for the private PostString, which keeps the open request beside its callback in
 * _posts. Poll later runs the callbacks of finished requests, so the owner has to keep calling it,
 * as the senders do in their updates.
 */
#include "analytics/tracker/web_request.h"

#include <chrono>
#include <thread>
#include <utility>

#include "analytics/tracker/url_helpers.h"
#include "base/log.h"
#include "engine/services.h"

namespace bw::MobileEventTracker {

std::string PostResult::Describe() const {
  if (IsDelivered()) return "Success: " + response;
  return "Failed with error: " + (error.empty() ? response : error);
}

void WebRequest::PostString(const Json& jsonObj, Callback callback) {
  if (GetConfiguration())
    PostString(GetConfiguration()->SingleUrl, UrlHelpers::ToQueryString(jsonObj), std::move(callback));
}

void WebRequest::PostPacket(const Json& jsonObj, Callback callback) {
  if (GetConfiguration())
    PostString(GetConfiguration()->PacketUrl, UrlHelpers::PacketObjectToForm(jsonObj), std::move(callback));
}

void WebRequest::PostString(const std::string& url, std::string request, Callback callback) {
  HttpRequest post = HttpRequest::Post(url, std::move(request), "application/x-www-form-urlencoded");
  // The setting is in milliseconds: 2500 gives 2.5 seconds.
  post.timeoutSeconds = GetConfiguration()->WebRequestTimeout / 1000.0;
  post.useProxy = false;
  const HttpHandle response = GetNetwork().Send(std::move(post));
  _posts.push_back({response, std::move(callback)});
  if (!GetConfiguration()->UseSyncWebRequests) return;
  // This loop holds up the calling thread, so it polls the network itself while it waits.
  while (!response->done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    GetNetwork().Poll();
  }
  Poll();
}

void WebRequest::Poll() {
  // The list is taken out first, since a callback may start another post and add to _posts during
  // the loop.
  for (OpenPost& post : std::exchange(_posts, {})) {
    if (post.response->done) {
      post.callback({post.response->error, post.response->body});
    } else {
      _posts.push_back(std::move(post));
    }
  }
}

Routine WWWHelper::Post(std::string url, std::string jsonString,
                        std::function<void(const std::string&)> callback) const {
  // Integer division gives the number of one-second checks: 2500 allows two.
  const int limit = (GetConfiguration() ? *GetConfiguration() : Configuration()).WebRequestTimeout / 1000;
  const HttpHandle response =
      GetNetwork().Send(HttpRequest::Post(std::move(url), std::move(jsonString), "application/json"));
  for (int checks = 0; checks < limit && !response->done; ++checks) co_await Seconds(1);
  if (!response->error.empty()) bw::Log::Warning(response->error);
  callback(response->Succeeded() ? response->body : "timeout");
}

}  // namespace bw::MobileEventTracker
