/*
 * Runs the start menu: it hides Play, connects the services and shows Play once no saved login is
 * being refreshed. _vkSyncActivated marks that wait. SetMonitorVK sets it together with a timeout,
 * and both the login's answer and the timeout lead to OnLoginRefreshFinished, which clears it and
 * calls CheckPlayReady. Pressing Play goes to PlayButtonSequence, either directly or by way of the
 * sign-in window's callback.
 */
#include "ui/menu/menu_gui_controller.h"

#include "app/app_controller.h"
#include "app/notifications/notification_sender.h"
#include "app/text/text_localizator.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "server/top/top_controller.h"
#include "shop/payment/payment_controller.h"
#include "shop/sales/sale_data_holder.h"
#include "social/games/google_game_center_controller.h"
#include "social/sign_in/auth_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr float REFRESH_TIMEOUT_SECONDS = 10;

// The exchange returns the old flag while storing false, so only the first call yields true. The
// flag lives in GameLocal and not in the component, so a newly built menu does not start it over.
bool TakeFirstLaunch() {
  struct Menu {
    bool firstLaunch = true;
  };
  return std::exchange(GameLocal<Menu>().firstLaunch, false);
}

void SyncOnSpace(std::string_view key) {
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  // Pressing the key again while a sync is running does nothing.
  if (key != "Space" || hub.IsSyncStarted()) return;
  Log::Info("sync started");
  hub.StartSyncroinzation();
}

}  // namespace

void MenuGUIController::Bind(Binder& bind) {
  bind.Child(StartPlayButton, "Play");
  bind.Child(SettingsButton, "Settings");
  bind.Child(ExitButton, "Exit");
  bind.Child(HelpButton, "Help");
  bind.Child(Indicator, "Indicator");
  Ref<TextLocalizator> playText;
  bind.Child(playText, "Play/Label");
  LocalizedTexts = {playText};
}

void MenuGUIController::OnEnable() {
  Listen(GetInput().OnKey, SyncOnSpace);
  Listen(StartPlayButton->OnClick, &MenuGUIController::StartButtonClick);
  Listen(SettingsButton->OnClick, [] { WindowsController::GetInstance().ShowWindow(WindowType::Settings); });
  Listen(ExitButton->OnClick, [] { WindowsController::GetInstance().ShowWindow(WindowType::AppQuit); });
  Listen(HelpButton->OnClick, [] { WindowsController::GetInstance().ShowWindow(WindowType::TS); });
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  Listen(hub.OnLogoutFinished, &MenuGUIController::OnLogoutFinished);
  Listen(hub.OnLoginFinished, &MenuGUIController::OnLoginFinished);
}

void MenuGUIController::OnStart() {
  // Play is hidden before the services are connected; CheckPlayReady further down shows it again
  // in the same call unless a refresh has begun.
  StartPlayButton->SetActive(false);
  Indicator->SetActive(true);
  AppController& app = AppController::GetInstance();
  // A service that fails must not keep Play hidden.
  Log::Guard([this] { ConnectServices(TakeFirstLaunch()); });
  // No window opens here. For a player who has neither logged in nor passed the first sign-in
  // window, the flag only marks the next sign-in window as the app start offer.
  if (!app.SocialWorker->WasLoginedBefore() && !UserDataHolder::Session().FirstAuthWindowPassed) {
    _autoAuthWindowStart = true;
    app.NotificationSender->UpdateNotification();
  }
  // Has to follow ConnectServices, which may have set _vkSyncActivated. If it did, the login's
  // answer or the timeout brings Play back later.
  CheckPlayReady();
  app.Top100Controller->UpdateRating();
  SaleDataHolder::FindSeasonalSalePackNow();
}

void MenuGUIController::ConnectServices(bool firstLaunch) {
  const AppController& app = AppController::GetInstance();
  if (firstLaunch) {
    app.PaymentController->TryInit();
    if (app.SocialWorker->GetCurrentType() == SocialNetworkType::VK) RefreshLogin();
  }
  // Later visits to the menu skip the payment setup and the VK refresh, and reach this login only
  // when OnGooglePlayGames holds.
  if (firstLaunch || UserDataHolder::OnGooglePlayGames())
    app.GoogleGameCenterController->TryLoginGooglePlayGames(firstLaunch);
}

void MenuGUIController::RefreshLogin() {
  // The wait is switched on before the login starts, so that an answer arriving at once can end
  // it. In the opposite order the wait would begin after its answer and hold Play back until the
  // timeout.
  SetMonitorVK(true);
  ShowIndication(true);
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  hub.Login(hub.GetCurrentType(), [self = Ref(this)](const LoginResponse&) {
    // The answer may come after this menu is gone, hence the test. The response itself is not
    // looked at, so a failed login brings Play back too.
    if (self) self->OnLoginRefreshFinished();
  });
}

void MenuGUIController::SetMonitorVK(bool turnOn) {
  _vkSyncActivated = turnOn;
  // Stopped in both directions: turning on starts a full new wait, and turning off keeps the old
  // timeout from firing later.
  _vkSyncTimeout.Stop();
  if (turnOn) _vkSyncTimeout = After(REFRESH_TIMEOUT_SECONDS, [this] { OnLoginRefreshFinished(); });
}

void MenuGUIController::OnLoginRefreshFinished() {
  // The flag must be cleared first, because CheckPlayReady returns early while it is set.
  SetMonitorVK(false);
  CheckPlayReady();
}

// Runs again when a refresh answers after its time is up.
void MenuGUIController::CheckPlayReady() {
  if (_vkSyncActivated) return;
  StartPlayButton->SetActive(true);
  ShowIndication(false);
  // Since this method can run twice, the reward window is opened only if it is not already
  // showing.
  if (UserDataHolder::GetIsLongReturnRewardAvailable() &&
      !WindowsController::GetInstance().IsWindowTypeActive(WindowType::LongReturnReward)) {
    WindowsController::GetInstance().ShowWindow(WindowType::LongReturnReward);
  }
}

void MenuGUIController::ShowIndication(bool visible) {
  // An open window keeps the shadow it stands on.
  WindowsController::GetInstance().EnableShadow(visible ||
                                                WindowsController::GetInstance().WindowsCount() > 0);
  Indicator->SetActive(visible);
}

void MenuGUIController::StartButtonClick() {
  if (AppController::GetInstance().SocialWorker->WasLoginedBefore()) return PlayButtonSequence();
  StartAuthWindow();
}

void MenuGUIController::StartAuthWindow() {
  // The exchange clears the flag, so only one sign-in window counts as the app start offer and
  // later ones report PlayWithFriends.
  const bool isStartOffer = std::exchange(_autoAuthWindowStart, false);
  AuthWindow::Show([self = Ref(this)](SocialNetworkType type) { self->OnLoginWindowClosed(type); },
                   isStartOffer ? AuthWindowDocking::AppStart : AuthWindowDocking::PlayWithFriends,
                   [self = Ref(this)] { self->PlayButtonSequence(); });
}

void MenuGUIController::OnLoginWindowClosed(SocialNetworkType type) {
  // After a network is chosen the indicator stays up until OnLoginFinished takes it down; None
  // leaves the menu as it is.
  if (type != SocialNetworkType::None) ShowIndication(true);
}

// Without this the indicator and its shadow would stay over the menu after the sign-in.
void MenuGUIController::OnLoginFinished(bool /*success*/) {
  // During a monitored refresh the indicator belongs to that wait, and CheckPlayReady hides it.
  if (!_vkSyncActivated && Indicator->IsActiveSelf()) ShowIndication(false);
}

void MenuGUIController::OnLogoutFinished(bool /*success*/) {
  for (const auto& text : LocalizedTexts) text->UpdateText();
}

void MenuGUIController::PlayButtonSequence() {
  AppController& app = AppController::GetInstance();
  // Indices count from 0, so this asks about the very first level. Until it is passed, the season
  // and level are set to it before the battle starts.
  if (UserDataHolder::IsLevelPassed(0, 0)) return app.LoadSceneAsync(AppController::MAP_SCENE_NAME);
  app.currentSeason = 0;
  app.currentLevel = 0;
  app.StartBattle();
}

}  // namespace bw
