/*
 * Sends achievement commands to a service and remembers whether the player was authenticated.
 * Authenticate alone reads its reply; the other commands go through Tell, which drops it.
 */
#include "platform/sdk/games_service.h"

namespace bw {

void GamesService::Authenticate(std::function<void(bool)> callback) {
  _client.Call("authenticate", Json::Object(), [this, callback](const std::optional<Json>& reply) {
    // Set before the callback, which may ask IsAuthenticated. No reply clears it, even after an
    // earlier success.
    _isAuthenticated = reply && reply->GetBool("authenticated");
    callback(_isAuthenticated);
  });
}

void GamesService::UnlockAchievement(const std::string& id) {
  Tell("unlock", Json::Object({{"id", id}}));
}

void GamesService::IncrementAchievement(const std::string& id, int steps) {
  Tell("increment", Json::Object({{"id", id}, {"steps", steps}}));
}

void GamesService::ShowAchievements() {
  Tell("show", Json::Object());
}

void GamesService::Tell(std::string_view command, const Json& arguments) {
  _client.Call(command, arguments, [](const auto&) {});
}

}  // namespace bw
