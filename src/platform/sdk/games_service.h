#pragma once

#include <functional>
#include <string>

#include "platform/service_client.h"

namespace bw {

// The device's games service, which keeps the player's achievements. A desktop has none: a service stands in
// for it, and without one nobody can be authenticated. Answers come inside Poll.
class GamesService {
 public:
  GamesService(Network& network, std::string url) : _client(network, std::move(url)) {}

  void Authenticate(std::function<void(bool)> callback);
  bool IsAuthenticated() const { return _isAuthenticated; }

  void UnlockAchievement(const std::string& id);
  void IncrementAchievement(const std::string& id, int steps);
  void ShowAchievements();

  void Poll() { _client.Poll(); }

 private:
  void Tell(std::string_view command, const Json& arguments);

  ServiceClient _client;
  bool _isAuthenticated = false;
};

}  // namespace bw
