/*
 * Shows who is signed in and routes the settings window's social buttons. On enable it hooks up
 * every button, then picks the language panel and fills the profile row. Signing in and out both
 * go through the account switcher, and account and logout events come back to RefreshIsAuthed,
 * which reads the hub again instead of keeping a copy of the state.
 */
#include "ui/settings/settings_accounts.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "server/hub/social_worker.h"
#include "social/apple_sign_in.h"
#include "social/avatars/avatar_view.h"
#include "social/integration.h"
#include "social/sign_in/account_switcher.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

// Read from the settings at each call. An empty result hides the Instagram buttons.
std::string InstagramPage() {
  return GetSettings().GetString("links.instagram");
}

}  // namespace

void SettingsAccounts::Bind(Binder& bind) {
  bind.Own(_switcher);
  bind.Child(_socialPanelRu, "SocialPanelRu");
  bind.Child(_socialPanelEn, "SocialPanelEn");
  bind.Child(_profileRow, "Profile");
  bind.Child(_socialAvatar, "SocialAvatar");
  bind.Child(_socialProfileText, "SocialProfileText");
  bind.Child(_socialIcon, "SocialIcon");
  bind.Child(_logoutButton, "Logout");
  bind.Child(_vkButton, "VK");
  bind.Child(_okButton, "OK");
  bind.Children(_facebookButtons, "Facebook");
  bind.Children(_instagramButtons, "Instagram");
}

void SettingsAccounts::OnEnable() {
  Listen(_switcher->OnAccountChanged, &SettingsAccounts::RefreshIsAuthed);
  // Only the rows: a sign-in that replaces a session raises this midway, and its lock must stay until it
  // ends.
  Listen(AppController::GetInstance().SocialWorker->OnLogoutFinished, [this](bool) { RefreshIsAuthed(); });
  Listen(_logoutButton->OnClick, [this] { _switcher->Logout(); });
  Listen(_vkButton->OnClick, [] { WindowsController::GetInstance().ShowWindow(WindowType::VkGroups); });
  Listen(_okButton->OnClick, [this] { VisitGamePage(SocialNetworkType::OK); });
  // The same "Facebook" buttons serve either network: where Apple sign-in replaces Facebook, a
  // press signs in and opens no page.
  for (const auto& button : _facebookButtons)
    Listen(button->OnClick, AppleSignIn::ReplacesFacebook ? &SettingsAccounts::OnAppleButtonPressed
                                                          : &SettingsAccounts::OnFacebookButtonPressed);
  for (const auto& button : _instagramButtons)
    Listen(button->OnClick, [] { GetDevice().OpenLink(InstagramPage()); });
  if (AppController::HasInstance()) RefreshGraphics();
}

// Runs from OnEnable alone, so the language and the Instagram link are looked up when the rows
// appear, while later account events refresh just the profile part.
void SettingsAccounts::RefreshGraphics() {
  const bool isRussian = LangManager::CurrentLanguage() == LangType::RU;
  _socialPanelRu->SetActive(isRussian);
  _socialPanelEn->SetActive(!isRussian);
  for (const auto& button : _instagramButtons) button->SetActive(!InstagramPage().empty());
  RefreshIsAuthed();
}

// Without an earlier login the row and the logout button are hidden, and the old texts stay
// untouched beneath. With one, the profile may still be absent: the name and avatar then keep what
// they had, but the network's name is set regardless.
void SettingsAccounts::RefreshIsAuthed() {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  _profileRow->SetActive(hub.WasLoginedBefore());
  _logoutButton->SetActive(hub.WasLoginedBefore());
  if (!hub.WasLoginedBefore()) return;
  if (const auto& profile = hub.UserProfile()) {
    _socialProfileText->SetText(profile->FirstName);
    Log::Info("ID: " + profile->Uid);
    _socialAvatar->Load(profile->PictureUrl, profile->Uid, true);
  }
  _socialIcon->SetText(std::string(NameOf(hub.GetCurrentType())));
}

void SettingsAccounts::OnFacebookButtonPressed() {
  VisitGamePage(SocialNetworkType::Facebook);
}

// The game has no page there to open.
void SettingsAccounts::OnAppleButtonPressed() {
  _switcher->WhenSignedIn(SocialNetworkType::Apple, [] {});
}

// The link is looked up and opened inside the callback, so nothing opens before the switcher
// reports a sign-in. The network is captured by value because the callback may outlive this call.
void SettingsAccounts::VisitGamePage(SocialNetworkType network) {
  _switcher->WhenSignedIn(
      network, [network] { GetDevice().OpenLink(Integration::NetworkSetting(network, "gamePage")); });
}

}  // namespace bw
