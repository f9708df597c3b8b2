/*
 * Runs a web page and passes its outcome to one callback. After Init and a load call, OnUpdate
 * polls the page each frame; a result, or a press of the close button, leads to Finish, which
 * dooms the node and then calls back.
 */
#include "social/web_view/web_view_object.h"

#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/web_view.h"

namespace bw {

WebViewObject::WebViewObject() : _webView(std::make_unique<WebView>(GetNetwork(), GetSettings())) {}

// Defined here, where WebView is a complete type, as unique_ptr needs in order to delete it.
WebViewObject::~WebViewObject() = default;

std::string& WebViewObject::ExitButtonLabel() {
  struct Label {
    std::string text = "Close";
  };
  return GameLocal<Label>().text;
}

void WebViewObject::Bind(Binder& bind) {
  bind.Child(_exitButton, "Close");
  bind.Child(_exitLabel, "Label");
}

void WebViewObject::OnEnable() {
  Listen(_exitButton->OnClick, &WebViewObject::CancelCallback);
}

void WebViewObject::LoadURLRedirect(const std::string& redirectUrl, const std::string& url) {
  _webView->Start(url, redirectUrl);
}

void WebViewObject::ResetCookies(Action callback) {
  // This takes the place of a callback given to Init. It drops the outcome, so the caller can't
  // tell a failure from a success.
  _callback = [callback](const auto&) {
    if (callback) callback();
  };
  _webView->ClearCookies();
}

void WebViewObject::SetVisibility(bool visible) {
  _exitLabel->SetText(ExitButtonLabel());
  _exitButton->SetActive(visible);
}

void WebViewObject::OnUpdate() {
  using Kind = WebView::Result::Kind;
  const auto result = _webView->Poll();
  if (!result) return;
  if (result->kind == Kind::Error) Log::Error("Error from webView: " + result->text);
  // Other kinds, errors among them, reach the caller as nothing.
  const bool hasText = result->kind == Kind::Token || result->kind == Kind::Redirect;
  Finish(hasText ? std::optional(result->text) : std::nullopt);
}

// It closes first, since the caller may well open the next page.
void WebViewObject::Finish(const std::optional<std::string>& text) {
  CloseWebView();
  CallOnce(_callback, text);
}

void WebViewObject::CloseWebView() {
  GetNode().Destroy();
}

bool WebViewObject::IsOpen() const {
  return !GetNode().IsDoomed();
}

}  // namespace bw
