#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/service_client.h"

namespace bw {

// Facebook's SDK, which owns the log-in, share and request dialogs. A desktop has none: a service stands in
// for it, and without one it never initialises. Answers come inside Poll.
class FacebookSdk {
 public:
  // How a dialog ended.
  struct Result {
    std::string error;
    // JSON; empty when the dialog was closed.
    std::string rawResult;
    std::vector<std::string> to;
  };
  using Callback = std::function<void(const Result&)>;

  struct Link {
    std::string contentUrl, title, description, pictureUrl;
  };
  struct Request {
    std::string message;
    std::vector<std::string> to, filters;
  };

  FacebookSdk(Network& network, std::string url) : _client(network, std::move(url)) {}

  // Completes at once when it is initialised already, and also when it has failed.
  void Init(std::function<void()> onComplete);
  bool IsInitialized() const { return _isInitialized; }
  void ActivateApp();

  bool IsLoggedIn() const { return !_accessToken.empty(); }
  const std::string& AccessToken() const { return _accessToken; }
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback);
  void LogOut();

  void ShareLink(const Link& link, Callback callback);
  void AppRequest(const Request& request, Callback callback);

  void Poll() { _client.Poll(); }

 private:
  void ShowDialog(std::string_view dialog, const Json& arguments, Callback callback);

  ServiceClient _client;
  std::string _accessToken;
  bool _isInitialized = false;
};

}  // namespace bw
