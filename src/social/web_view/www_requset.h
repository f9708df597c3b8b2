#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/network.h"

namespace bw {

// One HTTP request with a time limit, on a node of its own that it destroys when it has answered.
class WWWRequset : public Component {
 public:
  static constexpr float TIMEOUT = 15;

  // The flag says that the request ended in time, not that it succeeded.
  using Callback = std::function<void(bool, const HttpResponse&)>;

  // Posts the form, or without one gets the address.
  void Init(const std::string& url, const std::optional<HttpRequest::Fields>& form, Callback callback);

 private:
  void OnUpdate() override;

  HttpHandle _www;
  Callback _callback;
  std::string _address;
  float _timer = 0;
};

}  // namespace bw
