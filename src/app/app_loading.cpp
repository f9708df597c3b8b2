#include <memory>

#include "analytics/cloud_services_helper.h"
#include "analytics/game_analytics.h"
#include "app/app_controller.h"
#include "app/notifications/local_notification_manager.h"
#include "app/support/device_id_bridge.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "events/flower/flower_event_controller.h"
#include "events/rumble/royal_rumble_controller.h"
#include "events/side_levels/side_levels_controller.h"
#include "level_data/download/remote_seasons_loader.h"
#include "level_data/level_loader.h"
#include "platform/key_value_store.h"
#include "progress/game_constants.h"
#include "progress/old_save/old_save_migration.h"
#include "progress/user_data_holder.h"
#include "server/connection/socket_worker.h"
#include "server/hub/social_worker.h"
#include "server/top/top_controller.h"
#include "shop/ads/ad_helper.h"
#include "shop/sales/sale_data_holder.h"
#include "social/games/google_game_center_controller.h"
#include "social/viral/viral_controller.h"
#include "ui/windows/window_with_close_button.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr std::string_view STARTUP_COMPLETE_KEY = "StartupComplete";

void InitEvents() {
  FlowerEventController::Instance().Init();
  RoyalRumbleController::Instance().Init();
  SideLevelsController::Instance().Init();
}

// For the steps that wait, what LoadingStep is for the others.
Routine Guarded(Routine step) {
  try {
    co_await step;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace

// The order matters: the language comes from the options, the social hub reads a text as it starts, and the
// progress record sizes itself by the number of seasons, which the download may raise.
Routine AppController::Loading() {
  InitProgressBar(6);
  // 0: the options.
  co_await LoadingStep(UserDataHolder::LoadOptions);
  // 1: the texts.
  co_await LoadingStep([this] { InitLanguages(); });
  // 2: the device's id and analytics.
  co_await LoadingStep([this] {
    IdBridge->Init();
    GameAnalytics::Init();
  });
  // 3: live events and notifications.
  co_await LoadingStep([] {
    InitEvents();
    LocalNotificationManager::Init();
  });
  // 4: the levels.
  co_await LoadingStep([this] {
    _levelLoader = std::make_unique<LevelLoader>();
    _levelLoader->LoadLevels();
  });
  // 5: the social hub.
  co_await LoadingStep([this] {
    OldSaveMigration::NoteFirstLaunch();
    SocialWorker->Init();
  });

  // 6: new seasons from the server.
  InitProgressBar(1);
  co_await Guarded(LoadSeasonsFromServer());

  InitProgressBar(6);
  // 7: progress and sales.
  co_await LoadingStep([] {
    UserDataHolder::LoadUserData();
    SaleDataHolder::LoadUserData();
  });
  // 8: the viral features.
  co_await LoadingStep(ViralController::Init);
  // 9 to 11: the welcome, on the very first run.
  if (!GetStore().Has(STARTUP_COMPLETE_KEY)) co_await Guarded(ShowStartupWindow());
  co_await UpdateProgressBar();
  // 12: an older version's save.
  co_await LoadingStep(OldSaveMigration::RunIfPending);
  // 13: ads.
  co_await LoadingStep([this] { AdHelper->Init(); });
  // 14: the games service and the top lists.
  co_await LoadingStep([this] {
    GoogleGameCenterController->InitGooglePlayGames();
    Top100Controller = std::make_unique<TopController>(*SocialWorker);
    _loadingCompleted = true;
  });
  // 15: the report of completed seasons.
  co_await UpdateCompletedSeasons();

  // 16: the menu.
  GetScene().LoadScreen(MENU_SCENE_NAME);
}

// A step that throws is logged and passed over: a game with one service missing beats a bar that never fills.
Routine AppController::LoadingStep(Action work) {
  Log::Guard(work);
  co_await UpdateProgressBar();
}

void AppController::InitLanguages() const {
  LangManager::LoadData();
  LangManager::ChangeLanguage(UserDataHolder::Options().Language);
  // The overlay is up from the first frame, and its label should not wait for the first screen change.
  _loadingLabel->SetText(LangManager::GetText(LangElement::LoadingLabel));
}

Routine AppController::LoadSeasonsFromServer() {
  RemoteSeasonsLoader loader(*SocialWorker->SocketWorker);
  bool isDone = false;
  loader.LoadSeasonsFromServer([this](float progress) { _loadingProgressBar->SetValue(progress); },
                               [&] { isDone = true; });
  while (!isDone) co_await NextFrame();
  _levelLoader->UpdateCollection();
}

Routine AppController::ShowStartupWindow() {
  const auto isClosed = std::make_shared<bool>(false);
  co_await NextFrame();
  *isClosed = false;
  const Ref<BaseWindow> window = WindowsController->ShowWindow<WindowWithCloseButton>(WindowType::Startup);
  if (window) window->OnWindowCloseCallback = [isClosed](BaseWindow&) { *isClosed = true; };
  LoadingScreen->SetAsFirstSibling();
  // A window that never came, or went without closing, holds nobody up.
  while (!*isClosed && window) co_await NextFrame();
  LoadingScreen->SetAsLastSibling();
  GetStore().SetInt(STARTUP_COMPLETE_KEY, 1);
  GetStore().Flush();
}

// The report is not worth holding the menu up for, so a slow check gets only a moment.
Routine AppController::UpdateCompletedSeasons() {
  constexpr double LONGEST_WAIT = 2;
  const double deadline = Time::UnscaledSinceStart() + LONGEST_WAIT;
  while (CloudServicesHelper::IsChecking() && Time::UnscaledSinceStart() < deadline) co_await NextFrame();
  Log::Guard([] {
    const OpenedLevelData opened = UserDataHolder::GetOpenedLevel();
    const bool isSeasonDone = opened.OpenedLevel == GameConstants::MAX_LEVEL_IN_SEASON - 1 &&
                              UserDataHolder::IsLevelPassed(opened.OpenedSeason, opened.OpenedLevel);
    CloudServicesHelper::SetSeasonCompleted(opened.OpenedSeason + (isSeasonDone ? 1 : 0));
  });
}

void AppController::InitProgressBar(int steps) const {
  _loadingProgressBar->SetMaxValue(static_cast<float>(steps));
  _loadingProgressBar->SetValue(0);
}

Routine AppController::UpdateProgressBar() {
  _loadingProgressBar->SetValue(_loadingProgressBar->Value() + 1);
  co_await NextFrame();
}

}  // namespace bw
