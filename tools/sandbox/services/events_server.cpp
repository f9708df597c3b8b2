// The live-events server: one list, the same for every player. Its times stand still, as the game under test
// may be on a virtual clock.

#include <memory>

#include "sandbox/service.h"

namespace bw::sandbox {

void AddEventsServer(const Service& service) {
  const auto list = std::make_shared<Json>(Json::Object());
  service.Setting("events.url", service.Url("/"));
  service.Route("/", [list](const Request&) { return Reply::Of(*list); });
  service.Control("set", [list](const Json& arguments) { return *list = arguments; });
}

}  // namespace bw::sandbox
