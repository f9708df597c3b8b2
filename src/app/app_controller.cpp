/*
 * Runs the application from the loading screen on. OnStart hooks up screen loads and button clicks
 * and starts the Loading routine; the timers stand still until loading has completed, and pauses
 * are ignored until startup has too. A change of screen goes through LoadSceneAsync, which puts up
 * the overlay and loads a frame later; OnSceneLoaded then starts lifting the overlay, except on
 * the map, and switches the music. StartBattle takes the same path once it has found the level.
 */
#include "app/app_controller.h"

#include <algorithm>
#include <cmath>

#include "analytics/cloud_services_helper.h"
#include "app/dispatcher.h"
#include "app/log/logger.h"
#include "app/notifications/notification_sender.h"
#include "app/sound/sound_manager.h"
#include "app/support/device_id_bridge.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "devtools/cheats/test_cheats_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "level_data/level_loader.h"
#include "platform/display.h"
#include "platform/settings.h"
#include "progress/game_constants.h"
#include "progress/player_prefs_saver.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "server/top/top_controller.h"
#include "shop/ads/ad_helper.h"
#include "shop/payment/payment_controller.h"
#include "shop/sales/sale_data_holder.h"
#include "social/avatars/avatar_loader.h"
#include "social/games/google_game_center_controller.h"
#include "social/viral/viral_controller.h"
#include "ui/windows/info_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

AppController::AppController() = default;
// Defined here, where LevelLoader, TopController and TestCheatsHelper are complete types; the
// header only declares them, and a unique_ptr needs the full type to delete its object.
AppController::~AppController() = default;

void AppController::Bind(Binder& bind) {
  bind.Child(LoadingScreen, "LoadingScreen");
  bind.Child(Dispatcher, "Dispatcher");
  bind.Child(SocialWorker, "Social");
  bind.Child(AvatarLoader, "Avatars");
  bind.Child(GoogleGameCenterController, "GamesService");
  bind.Child(WindowsController, "Windows");
  bind.Child(PaymentController, "Payment");
  bind.Child(AdHelper, "Ads");
  bind.Child(IdBridge, "IdBridge");
  bind.Child(NotificationSender, "NotificationSender");
  bind.Child(_titleMusic, "TitleMusic");
  bind.Child(_gameMusic, "GameMusic");
  bind.Child(_loadingLabel, "LoadingLabel");
  bind.Child(_loadingProgressBar, "LoadingBar");
}

// The services below this node look the application up in their own hooks, which run before any start hook.
void AppController::OnCreate() {
  _instance = this;
}

void AppController::OnStart() {
  try {
    GetScene().OnScreenLoaded.Subscribe(this, &AppController::OnSceneLoaded);
    GetNode().KeepAcrossScreens();
    Logger::Init();
    // Every button clicks with the one game sound, so that no template has to carry a sound item of its own.
    Button::OnAudibleClick().Subscribe(this, [] { SoundManager::PlayClip("effects/button"); });
    StartRoutine(Loading());
    // The screen's sleep and the frame rate are the platform's, set as its window opens and its loop starts.
    CloudServicesHelper::InitCloudServices(*this);
    TestCheatsHelper = std::make_unique<bw::TestCheatsHelper>();
    // Reached only if nothing above threw. OnApplicationPause does nothing without it.
    _startupCompleted = true;
  } catch (const std::exception& exception) {
    Logger::LogException(exception);
    throw;
  }
}

void AppController::OnUpdate() {
  if (!_loadingCompleted) return;
  if (_timer < 1) {
    _timer += Time::Delta();
    return;
  }
  // The fraction is carried over: a timer of 1.03 ticks and goes on from 0.03. A long frame that
  // brings it to 3.4 also gives a single tick and leaves 0.4.
  _timer -= std::floor(_timer);
  UserDataHolder::IncreaseTimers();
  SaleDataHolder::IncreaseTimers();
}

void AppController::OnApplicationPause(bool paused) {
  if (!_startupCompleted || !_loadingCompleted) return;
  // This runs on the preloader screen too; the rest of the handler is for the other screens.
  if (paused) UserDataHolder::RefreshLocalUnlimLastEnterTime();
  if (GetScene().ScreenName() == PRELOADER_SCENE_NAME) return;
  if (paused) return FireOnApplicaitonPauseEvent();
  // The data is refreshed before the event is raised, so that its listeners find the state after
  // the pause.
  UserDataHolder::RefreshDataAfterUnpause();
  ViralController::RefreshDataAfterUnpause();
  FireOnApplicaitonUnPauseEvent();
}

void AppController::OnApplicationQuit() {
  OnAppQuitEvent.Raise();
}

int AppController::GetReadableLevelNumber(int season, int level) {
  // Both arguments count from zero and the result from one, across all seasons: with 20 levels to
  // a season, season 2 and level 4 give 2 * 20 + 4 + 1 = 45.
  return season * GameConstants::MAX_LEVEL_IN_SEASON + level + 1;
}

int AppController::GetSeasonsCount() {
  return std::max(PlayerPrefsSaver::GetSeasonsCount(), GameConstants::MAX_SEASON_COUNT);
}

void AppController::LoadSceneAsync(std::string sceneName) {
  _loadingLabel->SetText(LangManager::GetText(LangElement::LoadingLabel));
  // A lift still waiting for the previous screen would otherwise take the overlay away during this
  // load.
  _hiding.Stop();
  LoadingScreen->SetActive(true);
  StartRoutine(LoadScene(std::move(sceneName)));
}

Routine AppController::LoadScene(std::string sceneName) {
  // The overlay is on view for a frame before the load holds everything up.
  co_await NextFrame();
  GetScene().LoadScreen(sceneName);
}

void AppController::HideLoadingScreen() {
  _hiding.Stop();
  _hiding = StartRoutine(HideWhenPainted());
}

Routine AppController::HideWhenPainted() {
  // The display only knows what it lacks once it has drawn the new screen.
  co_await NextFrame();
  // In seconds. The overlay then goes even if pictures are still missing, so that one that never
  // arrives cannot lock the player out. Unscaled time keeps the limit independent of the game's
  // time scale.
  constexpr double LONGEST_WAIT = 3;
  const double deadline = Time::UnscaledSinceStart() + LONGEST_WAIT;
  while (GetDisplay().IsLoading() && Time::UnscaledSinceStart() < deadline) co_await NextFrame();
  LoadingScreen->SetActive(false);
}

void AppController::OnSceneLoaded() {
  // The map lifts the overlay itself, once its backgrounds are ready.
  if (GetScene().ScreenName() != MAP_SCENE_NAME) HideLoadingScreen();
  if (WindowsController) WindowsController->OnSceneChanged();
  PlayBackroundMusic();
}

bool AppController::GameSceneIsRunning() const {
  return GetScene().ScreenName() == GAME_SCENE_NAME;
}

// Off for players; a developer's build switches the tools on in its settings.
bool AppController::EnableTestCheats() const {
  return GetSettings().GetBool("application.testCheats");
}

float AppController::GetClapedDeltaTime() const {
  // A hitch of half a second counts as 0.066, so that whatever moves by this time does not jump.
  return std::min(Time::Delta(), 0.066f);
}

void AppController::StartBattle() {
  const int season = IsSideLevel() ? currentSpecialSeason : currentSeason;
  const int level = IsSideLevel() ? currentSpecialLevel : currentLevel;
  if (!_levelLoader->FindLevel(season, level)) {
    Log::Warning(Format("Level {0} cannot be played: it is missing", GetReadableLevelNumber(season, level)));
    // Without this a missing side level would stay selected, and the next try would look for it
    // again.
    ResetSpecialSeason();
    InfoWindow::Show(LangElement::error_dialog_title, LangElement::error_dialog_msg2);
    return;
  }
  UserDataHolder::StartBattle();
  AdHelper->ReportSessionStarted();
  LoadSceneAsync(GAME_SCENE_NAME);
}

std::shared_ptr<const SeasonLevel> AppController::LoadLevel(int season, int level) const {
  return _levelLoader->GetLevel(season, level);
}

std::shared_ptr<const SeasonLevel> AppController::LoadCurrentLevel() {
  CountReplays();
  return LoadLevel(currentSeason, currentLevel);
}

void AppController::CountReplays() const {
  SessionState& session = UserDataHolder::Session();
  // Only the last level opened is remembered. Opening one level three times running gives 0, 1 and
  // 2 replays; going to another and back starts at 0 again and resets the prices each time.
  if (currentSeason == session.lastOpenedSeason && currentLevel == session.lastOpenedLevel) {
    ++session.sameLevelPlayedTimes;
    return;
  }
  session.sameLevelPlayedTimes = 0;
  session.lastOpenedSeason = currentSeason;
  session.lastOpenedLevel = currentLevel;
  UserDataHolder::ResetPricesOfTroubles();
}

void AppController::ResetSpecialSeason() {
  currentSpecialSeason = -1;
  currentSpecialLevel = -1;
}

const std::string& AppController::GetItemStorageName(int season) const {
  return _levelLoader->GetItemStorageName(season);
}

void AppController::ReportMusicSettingsChanges() {
  if (!UserDataHolder::Options().Music) return StopBackgroundMusic();
  PlayBackroundMusic();
}

void AppController::PlayBackroundMusic() {
  if (!UserDataHolder::Options().Music) return;
  Log::Guard([this] {
    const bool inLevel = GameSceneIsRunning();
    AudioSource& wanted = inLevel ? *_gameMusic : *_titleMusic;
    AudioSource& other = inLevel ? *_titleMusic : *_gameMusic;
    // A track that is already playing is left alone, so the title music runs on unbroken between
    // screens outside a level.
    if (!wanted.IsPlaying()) wanted.Play();
    if (other.IsPlaying()) other.Stop();
  });
}

void AppController::StopBackgroundMusic() {
  if (_gameMusic->IsPlaying()) _gameMusic->Stop();
  if (_titleMusic->IsPlaying()) _titleMusic->Stop();
}

}  // namespace bw
