/*
 * Stands between the game and the GamesService: it signs the player in, passes achievements on and
 * polls the service on each update. Once InitGooglePlayGames has subscribed to the progress
 * events, achievements arrive from there without a direct call. Both events are checked against
 * CanReportAchievement, so progress made while signed out is dropped here, not queued.
 */
#include "social/games/google_game_center_controller.h"

#include "engine/services.h"
#include "platform/sdk/games_service.h"
#include "platform/settings.h"
#include "progress/user_data_holder.h"

namespace bw {
namespace {

std::string IdOf(std::string_view name) {
  // The name is both the key and the fallback, so an achievement without an entry goes out under
  // its own name.
  return GetSettings().Get("games.achievements").GetString(name, name);
}

}  // namespace

GoogleGameCenterController::GoogleGameCenterController()
    : _service(std::make_unique<GamesService>(GetNetwork(), GetSettings().GetString("games.service"))) {}

GoogleGameCenterController::~GoogleGameCenterController() = default;

std::string_view GoogleGameCenterController::GetGPGsStatusStatistics(int status) {
  static constexpr std::string_view WORDS[] = {"clcik", "open", "start", "success", "fail"};
  // A status from 0 to 4 picks a word, so 3 gives "success"; -1 or 5 gives an empty text.
  return status >= 0 && status < std::ssize(WORDS) ? WORDS[status] : "";
}

void GoogleGameCenterController::InitGooglePlayGames() {
  UserDataHolder::OnAchievementCompleted.Subscribe(this, [this](Achievement achievement) {
    if (CanReportAchievement()) _service->UnlockAchievement(IdOf(NameOf(achievement)));
  });
  UserDataHolder::OnAchievementIncremented.Subscribe(
      this, [this](Achievement achievement, int steps) { IncrementAchievement(NameOf(achievement), steps); });
}

void GoogleGameCenterController::OnUpdate() {
  _service->Poll();
}

bool GoogleGameCenterController::CanReportAchievement() const {
  return _service->IsAuthenticated();
}

void GoogleGameCenterController::TryLoginGooglePlayGames(bool firstLaunch) {
  if (!GetNetwork().IsReachable()) return;
  Authenticate([firstLaunch](bool success) {
    // A sign-in on a later launch goes ahead in the same way but leaves this flag alone, as does a
    // failed one.
    if (success && firstLaunch) UserDataHolder::SetOnGooglePlayGames(true);
  });
}

void GoogleGameCenterController::Authenticate(std::function<void(bool)> callback) {
  _service->Authenticate(std::move(callback));
}

void GoogleGameCenterController::IncrementAchievement(std::string_view name, int steps) {
  if (CanReportAchievement()) _service->IncrementAchievement(IdOf(name), steps);
}

void GoogleGameCenterController::ShowAchievements() {
  _service->ShowAchievements();
}

}  // namespace bw
