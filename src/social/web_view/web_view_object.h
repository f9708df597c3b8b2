#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "social/contract/social_requests.h"

namespace bw {

class Button;
class Text;
class WebView;

// One web page over the game, for a network's sign-in or dialog. It hands exactly one answer to its caller
// and then destroys itself.
class WebViewObject : public Component {
 public:
  // Nothing means that the player closed the page, or that it failed.
  using Callback = std::function<void(const std::optional<std::string>&)>;

  WebViewObject();
  ~WebViewObject() override;

  static std::string& ExitButtonLabel();

  void Init(Callback callback) { _callback = std::move(callback); }
  // Answers the text that the page hands over when it is done.
  void LoadURL(const std::string& url) { LoadURLRedirect({}, url); }
  // Answers the page's address, parameters included, as it reaches `redirectUrl`.
  void LoadURLRedirect(const std::string& redirectUrl, const std::string& url);
  void ResetCookies(Action callback);
  // Every page answers the same way, whatever it was opened for.
  void SetRequestType(SocialNetworkType /*type*/, SocialNetworkRequset /*req*/) {}
  // Shows a close button along the bottom edge, for a page that has no way out of its own.
  void SetVisibility(bool visible);

  void CancelCallback() { Finish(std::nullopt); }
  void CloseWebView();
  bool IsOpen() const;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  void Finish(const std::optional<std::string>& text);

  std::unique_ptr<WebView> _webView;
  Callback _callback;
  Ref<Button> _exitButton;
  Ref<Text> _exitLabel;
};

}  // namespace bw
