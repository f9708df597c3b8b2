/*
 * Posts each command as JSON to its own path below the service's URL and keeps the call in a list
 * until Poll finds it done and answers it.
 */
#include "platform/service_client.h"

#include <algorithm>

namespace bw {

constexpr double TIMEOUT_SECONDS = 30;

void ServiceClient::Call(std::string_view command, const Json& arguments, Answer answer) {
  // Without an address the URL stays empty and the request fails inside Network, so the caller
  // still gets its answer from Poll.
  const std::string url = _url.empty() ? "" : _url + "/" + std::string(command);
  HttpRequest request = HttpRequest::Post(url, arguments.Dump(), "application/json");
  request.timeoutSeconds = TIMEOUT_SECONDS;
  _calls.push_back({_network.Send(std::move(request)), std::move(answer)});
}

void ServiceClient::Notify(std::string_view command, const Json& arguments) {
  if (!_url.empty()) Call(command, arguments, [](const std::optional<Json>&) {});
}

// An answer may make further calls, so each call leaves the list before it is answered.
void ServiceClient::Poll() {
  const auto isDone = [](const OpenCall& call) { return call.response->done; };
  // The search starts afresh each time, since an answer may add calls and so invalidate iterators
  // into the vector.
  for (auto done = std::ranges::find_if(_calls, isDone); done != _calls.end();
       done = std::ranges::find_if(_calls, isDone)) {
    const OpenCall call = std::move(*done);
    _calls.erase(done);
    std::optional<Json> reply;
    if (call.response->Succeeded()) reply = Json::TryParse(call.response->body);
    if (reply && !reply->IsObject()) reply.reset();
    call.answer(reply);
  }
}

}  // namespace bw
