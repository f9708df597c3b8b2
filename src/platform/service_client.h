#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "platform/network.h"

namespace bw {

// Calls to a service that stands in for one of a phone's SDKs: a JSON object goes out and one comes back.
// Answers come inside Poll, never in the frame of their call.
class ServiceClient {
 public:
  // Receives nothing when the service has no address, can't be reached or makes no sense.
  using Answer = std::function<void(const std::optional<Json>&)>;

  ServiceClient(Network& network, std::string url) : _network(network), _url(std::move(url)) {}

  void Call(std::string_view command, const Json& arguments, Answer answer);
  // A call whose answer nobody needs.
  void Notify(std::string_view command, const Json& arguments);
  void Poll();

 private:
  struct OpenCall {
    HttpHandle response;
    Answer answer;
  };

  Network& _network;
  std::string _url;
  std::vector<OpenCall> _calls;
};

}  // namespace bw
