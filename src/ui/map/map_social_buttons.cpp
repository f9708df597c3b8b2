/*
 * Wires three map buttons to the quest window, the friend invitation and the games login, and
 * decides whether the first two are visible. Listeners are attached on enabling, and visibility is
 * first worked out on start. It is worked out again when the hub reports a login or logout, or
 * when the quest window calls back. Nothing about it is stored here, so each refresh asks the
 * owning service afresh.
 */
#include "ui/map/map_social_buttons.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "server/hub/social_worker.h"
#include "social/invites/invite_window.h"
#include "social/viral/quest_window.h"
#include "social/viral/viral_controller.h"
#include "ui/map/map_gui_controller.h"
#include "ui/settings/settings_panel_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {

void MapSocialButtons::Bind(Binder& bind) {
  bind.Own(_map);
  bind.Child(_settingsPanel, "SettingsPanel");
  bind.Child(_questButton, "Quest");
  bind.Child(_inviteButton, "Invite");
  bind.Child(_gameCenterButton, "GameCenter");
}

void MapSocialButtons::OnEnable() {
  // The invite handler below captures this reference, so the same hub object has to outlive the
  // listeners.
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  Listen(_questButton->OnClick, [this] { OpenViralQuest(false); });
  Listen(_inviteButton->OnClick, [&hub] {
    // Set before the branch, so the entry point is recorded whether the click leads to a login or
    // to the invite window.
    InviteWindow::openedFrom = InviteWindowAnalytics::AddFriendClick;
    // Without a current network the click only asks for a login; this handler does not go on to
    // the invite window.
    if (hub.GetCurrentType() == SocialNetworkType::None)
      return hub.LoginAnyPlace(AuthWindowDocking::JoinFriendsFromMap);
    hub.ShowInviteFriendsWindow();
  });
  Listen(_gameCenterButton->OnClick, &MapSocialButtons::OnGameCenterPressed);
  // The outcome flag is ignored because the refresh reads the login state from the hub itself.
  Listen(hub.OnLoginFinished, [this](bool) { RefreshInviteButton(); });
  Listen(hub.OnLogoutFinished, [this](bool) { RefreshInviteButton(); });
}

void MapSocialButtons::OnStart() {
  RefreshViralQuestButton();
  RefreshInviteButton();
}

void MapSocialButtons::RefreshViralQuestButton() const {
  _questButton->SetActive(!ViralController::CheckViralQuest().AlreadyCompleted);
}

void MapSocialButtons::RefreshInviteButton() const {
  _inviteButton->SetActive(AppController::GetInstance().SocialWorker->WasLoginedBefore());
}

void MapSocialButtons::OpenViralQuest(bool fromPaywall) {
  auto* window = WindowsController::GetInstance().ShowWindow<QuestWindow>(WindowType::Quest);
  if (fromPaywall) window->SetPaywallDocking();
  window->AddCallback([self = Ref(this)] { self->RefreshViralQuestButton(); });
  window->AddPlayMoreCallback([map = _map] { map->PlayLevelFromViralQuest(); });
}

void MapSocialButtons::OnGameCenterPressed() {
  _settingsPanel->SettingsIconControl();
  WindowsController::GetInstance().ShowWindow(WindowType::GooglePlayGamesLogin);
}

}  // namespace bw
