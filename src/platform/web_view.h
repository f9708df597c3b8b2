#pragma once

#include <optional>
#include <string>

#include "platform/network.h"

namespace bw {

class Settings;

// The device's web view, which shows one page and hands back one text. A desktop has none: it asks the
// service at the setting "device.webView" to visit the page, and without one every page fails.
class WebView {
 public:
  struct Result {
    enum class Kind { Token, Redirect, Cancel, Error, CookiesCleared };

    Kind kind = Kind::Error;
    std::string text;
  };

  WebView(Network& network, const Settings& settings);

  // With a redirect address, the page is done as soon as it gets there.
  void Start(const std::string& url, const std::string& redirectUrl);
  void ClearCookies();
  // Gives each result once, and never in the frame of the call that asked for it.
  std::optional<Result> Poll();

 private:
  void Ask(const std::string& command, const HttpRequest::Fields& fields);

  Network& _network;
  std::string _service;
  HttpHandle _request;
  bool _isClearingCookies = false;
};

}  // namespace bw
