#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class GamesService;

// Signs in to the games service, and passes achievements on to it while the player is signed in.
class GoogleGameCenterController : public Component {
 public:
  GoogleGameCenterController();
  ~GoogleGameCenterController() override;

  // The analytics' word for a step of the sign-in.
  static std::string_view GetGPGsStatusStatistics(int status);

  void InitGooglePlayGames();
  bool CanReportAchievement() const;
  // Quietly, from the menu.
  void TryLoginGooglePlayGames(bool firstLaunch);
  void Authenticate(std::function<void(bool)> callback);
  // By its name in the setting "games.achievements".
  void IncrementAchievement(std::string_view name, int steps);
  void ShowAchievements();

 private:
  void OnUpdate() override;

  std::unique_ptr<GamesService> _service;
};

}  // namespace bw
