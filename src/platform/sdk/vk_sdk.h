#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "platform/service_client.h"

namespace bw {

// VK's SDK, which runs the network's sign-in and the calls that the player may have to confirm. A desktop has
// none: a service stands in for it, and without one access is denied. Events and answers come inside Poll.
class VkSdk {
 public:
  VkSdk(Network& network, std::string url) : _client(network, std::move(url)) {}

  void Login(const std::string& appId, const std::string& scope);
  void Logout();
  const std::string& AccessToken() const { return _accessToken; }
  // The request is a method's name, "?" and the query. A call that got nowhere answers an error too.
  void Call(const std::string& request, std::function<void(const Json&)> callback);

  void Poll() { _client.Poll(); }

  Event<> LoggedIn;
  Event<> AccessDenied;
  Event<> LoggedOut;

 private:
  ServiceClient _client;
  std::string _accessToken;
};

}  // namespace bw
