/*
 * Shows whether the player is signed in to the games service, and lets them sign in or open the
 * achievements. UpdateAchievementsButton switches the widgets between the two states: OnCreate
 * calls it with the present state, and the answer to a sign-in calls it again. The session's
 * googlePlayGamesWindowOn flag goes up on creation and down with the close button, and an answer
 * that finds it down is ignored.
 */
#include "social/games/google_play_games_window.h"

#include "app/app_controller.h"
#include "app/text/text_localizator.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/games/google_game_center_controller.h"

namespace bw {

void GooglePlayGamesWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_messageText, "Message");
  bind.Child(_indicator, "Indicator");
  bind.Child(_lockIcon, "Lock");
  bind.Child(_loginButton, "Login");
  bind.Child(_achievementsButton, "Achievements");
}

void GooglePlayGamesWindow::OnCreate() {
  UserDataHolder::Session().googlePlayGamesWindowOn = true;
  if (AppController::HasInstance())
    UpdateAchievementsButton(AppController::GetInstance().GoogleGameCenterController->CanReportAchievement());
}

void GooglePlayGamesWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  Listen(_loginButton->OnClick, &GooglePlayGamesWindow::OnLoginButtonPressed);
  Listen(_achievementsButton->OnClick, &GooglePlayGamesWindow::ShowAchievements);
}

void GooglePlayGamesWindow::UpdateAchievementsButton(bool turnOn) const {
  _indicator->SetActive(false);
  _loginButton->SetActive(!turnOn);
  // The achievements button is disabled when signed out, whereas the login button is hidden when
  // signed in.
  _achievementsButton->SetInteractable(turnOn);
  _lockIcon->SetActive(!turnOn);
  _messageText->SetElement(turnOn ? LangElement::GooglePG_status_ok : LangElement::GooglePG_status_off);
}

void GooglePlayGamesWindow::OnLoginButtonPressed() {
  const AppController& app = AppController::GetInstance();
  // Checked before a widget changes, so a press without a connection leaves the window ready for
  // another try.
  if (!app.SocialWorker->IsInternet()) return app.SocialWorker->ShowNoInternetMessage();
  _indicator->SetActive(true);
  // Hidden until the answer comes, so that a second press can't start another sign-in meanwhile. A
  // failure brings the button back through UpdateAchievementsButton(false).
  _loginButton->SetActive(false);
  app.GoogleGameCenterController->Authenticate([self = Ref(this)](bool success) {
    // The window also goes with the achievements screen, which leaves the flag up.
    if (!self || !UserDataHolder::Session().googlePlayGamesWindowOn) return;
    self->UpdateAchievementsButton(success);
  });
}

void GooglePlayGamesWindow::OnButtonClosePressed() {
  // Lowered before the window closes, so an answer that comes while the window still exists no
  // longer changes its widgets.
  UserDataHolder::Session().googlePlayGamesWindowOn = false;
  OnWindowClose();
}

void GooglePlayGamesWindow::ShowAchievements() {
  const AppController& app = AppController::GetInstance();
  if (!app.SocialWorker->IsInternet()) return app.SocialWorker->ShowNoInternetMessage();
  app.GoogleGameCenterController->ShowAchievements();
  OnWindowClose();
}

}  // namespace bw
