/*
 * Gives the adapters their shared means: settings kept from Init, web requests watched by a
 * routine, and web views for pages. A request goes from StartWebRequest through RunWebRequest to
 * the callback, and GetBaseResponeFromHttp turns its outcome into a code and a text. Init has to
 * come before the first request, since the time-out it stores sets the number of polls.
 */
#include "social/contract/base_social_adapter.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace bw {
namespace {

constexpr float POLL_SECONDS = 0.3f;

}  // namespace

void BaseSocialAdapter::Init(const SocialNetworkAppData& data, float timeout) {
  _appId = data.AppId;
  _appKey = data.AppKey;
  _scope = data.LoginPermissions;
  _timeout = timeout;
}

// Code stays at UNKNOWN_ERROR, so IsSuccess() is false here even with a session; the id and the
// token are what this answer carries.
LoginResponse BaseSocialAdapter::GetAuthData() const {
  return {{}, _userID, _accessToken};
}

void BaseSocialAdapter::Log(std::string_view log) {
  bw::Log::Info(Format("[SocialAdapter]: {0}", log));
}

void BaseSocialAdapter::StartWebRequest(HttpRequest data, HttpCallback callback) {
  StartRoutine(RunWebRequest(std::move(data), std::move(callback)));
}

Routine BaseSocialAdapter::RunWebRequest(HttpRequest data, HttpCallback callback) {
  using HttpUtils::HttpResponseType;
  const HttpHandle www = GetNetwork().Send(std::move(data));
  // The 15 seconds that Integration passes make 15 / 0.3 = 50 polls. The loop ends at the first
  // poll that finds the request done.
  for (int polls = RoundToInt(_timeout / POLL_SECONDS); polls > 0 && !www->done; --polls) {
    co_await Seconds(POLL_SECONDS);
  }
  if (!www->done) co_return callback({nullptr, HttpResponseType::Timeout});
  callback({www, www->error.empty() ? HttpResponseType::Success : HttpResponseType::Error});
}

BaseResponse BaseSocialAdapter::GetBaseResponeFromHttp(const HttpUtils::HttpResponse& httpResponse) {
  using HttpUtils::HttpResponseType;
  // Has to be tested first: `www` is null after a time-out, and the lines below read through it.
  if (httpResponse.Type == HttpResponseType::Timeout) return {BaseResponse::CODE_TIMEOUT, "Timeout"};
  if (httpResponse.Type == HttpResponseType::Error)
    return {BaseResponse::CODE_HTTP_ERROR, httpResponse.www->error};
  return {BaseResponse::CODE_SUCCESS, httpResponse.www->body};
}

void BaseSocialAdapter::CreateWebView(const std::string& loadUrl, WebViewObject::Callback callback) {
  CreateWebView(loadUrl, {}, std::move(callback));
}

void BaseSocialAdapter::CreateWebView(const std::string& loadUrl, const std::string& redirectUrl,
                                      WebViewObject::Callback callback) {
  if (HasOpenWebView()) return callback(std::nullopt);
  // The parameters carry tokens and signatures.
  bw::Log::Info(loadUrl.substr(0, loadUrl.find_first_of("?#")));
  WebViewObject& view = MakeWebView();
  view.Init(std::move(callback));
  view.SetRequestType(GetAuthData().Type, SocialNetworkRequset::Login);
  view.LoadURLRedirect(redirectUrl, loadUrl);
}

void BaseSocialAdapter::ResetCookes(Action callback) {
  // MakeWebView points _webviewobject at a new view, so the open one is cancelled while it can
  // still be reached.
  if (HasOpenWebView()) _webviewobject->CancelCallback();
  MakeWebView().ResetCookies(std::move(callback));
}

WebViewObject& BaseSocialAdapter::MakeWebView() {
  _webviewobject = &Instantiate<WebViewObject>("social/web_view", GetNode());
  return *_webviewobject;
}

}  // namespace bw
