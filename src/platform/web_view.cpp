/*
 * Opens pages and clears cookies in a web view behind a service, and hands the outcome to whoever
 * calls Poll. One request is held at a time: a new command replaces the handle of the last, and
 * _isClearingCookies tells Poll which command the answer belongs to.
 */
#include "platform/web_view.h"

#include "platform/settings.h"

namespace bw {

WebView::WebView(Network& network, const Settings& settings)
    : _network(network), _service(settings.GetString("device.webView")) {}

void WebView::Start(const std::string& url, const std::string& redirectUrl) {
  _isClearingCookies = false;
  Ask("/open", {{"url", url}, {"redirectUrl", redirectUrl}});
}

void WebView::ClearCookies() {
  _isClearingCookies = true;
  Ask("/clear_cookies", {});
}

void WebView::Ask(const std::string& command, const HttpRequest::Fields& fields) {
  HttpRequest request = HttpRequest::PostForm(_service.empty() ? "" : _service + command, fields);
  request.timeoutSeconds = 15;
  _request = _network.Send(std::move(request));
}

std::optional<WebView::Result> WebView::Poll() {
  using Kind = Result::Kind;
  if (!_request || !_request->done) return std::nullopt;
  // Taking the handle out makes Poll report each outcome once, then nothing until the next
  // command.
  const HttpHandle response = std::exchange(_request, nullptr);
  // A web view that can't be reached keeps no cookies.
  if (_isClearingCookies) return Result{Kind::CookiesCleared, {}};
  if (!response->Succeeded()) return Result{Kind::Error, _service.empty() ? "unavailable" : response->error};

  const Json reply = Json::ParseObjectOrEmpty(response->body);
  for (const auto& [word, kind] :
       {std::pair{"token", Kind::Token}, {"redirect", Kind::Redirect}, {"cancel", Kind::Cancel}}) {
    if (reply.GetString("result") == word) return Result{kind, reply.GetString("text")};
  }
  // Reached when "result" is none of the three words.
  return Result{Kind::Error, reply.GetString("text")};
}

}  // namespace bw
