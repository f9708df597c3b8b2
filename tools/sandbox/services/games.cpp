// The games service: a player who is always willing to sign in, and their achievements.

#include <memory>

#include "sandbox/service.h"

namespace bw::sandbox {

void AddGames(const Service& service) {
  // By id: true once unlocked, or the steps so far.
  const auto achievements = std::make_shared<Json>(Json::Object());
  service.Setting("games.service", service.Url());

  service.Route("/authenticate",
                [](const Request&) { return Reply::Of(Json::Object({{"authenticated", true}})); });
  service.Route("/(unlock|increment|show)", [achievements](const Request& request) {
    const Json call = Json::Parse(request.body);
    const std::string id = call.GetString("id");
    if (request.groups[0] == "unlock") achievements->Set(id, true);
    if (request.groups[0] == "increment")
      achievements->Set(id, achievements->GetInt(id) + call.GetInt("steps"));
    return Reply::Of(*achievements);
  });
  service.Control("achievements", [achievements](const Json&) { return *achievements; });
}

}  // namespace bw::sandbox
