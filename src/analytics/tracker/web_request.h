#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/tracker/configuration.h"
#include "base/json.h"
#include "engine/routines/routine.h"
#include "platform/network.h"

namespace bw::MobileEventTracker {

// How a post has ended. A collector that has not taken the events answers "timeout".
struct PostResult {
  bool IsDelivered() const { return error.empty() && response != "timeout"; }
  std::string Describe() const;

  std::string error;
  std::string response;
};

// One request with its answer or its failure, all empty until a request is made. The senders keep their
// own open posts and have no need of it.
struct RequestState {
  std::optional<HttpRequest> WebRequest;
  HttpHandle WebResponse;
  std::string ErrorMessage;
};

// Posts forms to the collector. The time limit covers the whole post, so every post ends in its callback:
// inside Poll, or before returning when the configuration asks for synchronous requests. Without a
// configuration nothing is posted.
class WebRequest : public IConfigurable {
 public:
  using Callback = std::function<void(const PostResult&)>;

  void PostString(const Json& jsonObj, Callback callback);
  void PostPacket(const Json& jsonObj, Callback callback);
  void Poll();

 private:
  struct OpenPost {
    HttpHandle response;
    Callback callback;
  };

  void PostString(const std::string& url, std::string request, Callback callback);

  std::vector<OpenPost> _posts;
};

// Posts a JSON text from a routine, looking for the answer once a second.
class WWWHelper : public IConfigurable {
 public:
  // The callback gets the reply, or "timeout" for any failure.
  Routine Post(std::string url, std::string jsonString,
               std::function<void(const std::string&)> callback) const;
};

}  // namespace bw::MobileEventTracker
