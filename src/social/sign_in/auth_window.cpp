/*
 * Runs the sign-in dialogue from the choice of a network to its result. Show opens the window and
 * Init may press the remembered network by itself. A press either hands the choice to the network
 * callback or, given a menu callback, starts a login whose answer leads to the success view or to
 * AuthFailWindow. The session flag authWindowWasForcedExit outlives the window and holds back new
 * attempts while an abandoned one is still unanswered.
 */
#include "social/sign_in/auth_window.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "social/apple_sign_in.h"
#include "social/sign_in/auth_fail_window.h"
#include "social/sign_in/auth_sucess_window.h"
#include "social/social_hub.h"
#include "ui/map/map_gui_controller.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

using enum AuthWindowDocking;
using enum SocialNetworkType;

constexpr float CLOSE_LOCK_SECONDS = 2;

// Gives the network's name as the texts show it. VK and OK have a Russian form, Facebook reads the
// same everywhere, and None and Apple give an empty text.
std::string NetworkText(SocialNetworkType type) {
  const bool isRussian = LangManager::CurrentLanguage() == LangType::RU;
  if (type == VK) return isRussian ? "\"Вконтакте\"" : "vk.com";
  if (type == OK) return isRussian ? "\"Одноклассники\"" : "ok.ru";
  return type == Facebook ? "Facebook" : "";
}

// The texts hold a line break as a backslash followed by an n. Those two characters become a real
// line break after the network's name is put in.
std::string Wording(LangElement element, SocialNetworkType network = None) {
  return ReplaceAll(Format(LangManager::GetText(element), NetworkText(network)), "\\n", "\n");
}

LangElement GreetingFor(AuthWindowDocking reason) {
  if (reason == PlayWithFriends || reason == JoinFriendsFromMap || reason == ViralQuest)
    return LangElement::auth_dialog_msg1_1;
  if (reason == GetAttempts || reason == GetMoves) return LangElement::auth_dialog_msg1_2;
  return LangElement::auth_dialog_msg1;
}

// Facebook gives way only when Apple's sign-in is both available and set to replace it, so the
// player is not left without either. VK and OK are offered in every case.
bool IsOffered(SocialNetworkType network) {
  if (network == Apple) return AppleSignIn::IsAvailable;
  return network != Facebook || !(AppleSignIn::IsAvailable && AppleSignIn::ReplacesFacebook);
}

}  // namespace

// The reason goes into the session before the window opens. Init may press the remembered network
// at once, so without a menu callback the choice can be handed over and the window closed before
// this returns.
AuthWindow& AuthWindow::Show(NetworkCallback callback, AuthWindowDocking reason, Action menuCallback) {
  UserDataHolder::Session().loginReason = reason;
  AuthWindow& window = *WindowsController::GetInstance().ShowWindow<AuthWindow>(WindowType::Auth);
  window.Init(std::move(callback), reason, std::move(menuCallback));
  return window;
}

void AuthWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  // A network may have more than one button; each child that bears its name is kept along with the
  // network it stands for.
  for (const SocialNetworkType network : {Facebook, VK, OK, Apple}) {
    std::vector<Ref<Button>> buttons;
    bind.Children(buttons, NameOf(network));
    for (const auto& button : buttons) _networkButtons.push_back({button, network});
  }
  bind.Child(_skipButton, "Skip");
  bind.Child(_confirmButton, "Confirm");
  bind.Child(_mainDialogue, "MainDialogue");
  bind.Child(_attemptText, "AttemptText");
  bind.Child(_successText, "SuccessText");
  bind.Child(_rewardGroup, "RewardGroup");
  bind.Child(_ruGroup, "RuGroup");
  bind.Child(_enGroup, "EnGroup");
  bind.Child(_loginGroup, "LoginGroup");
  bind.Child(_attemptGroup, "AttemptGroup");
  bind.Child(_successGroup, "SuccessGroup");
}

void AuthWindow::OnEnable() {
  WindowWithCloseButton::OnEnable();
  for (const NetworkButton& entry : _networkButtons)
    Listen(entry.button->OnClick, [this, network = entry.network] { PressNetwork(network); });
  Listen(_skipButton->OnClick, &AuthWindow::OnButtonClosePressed);
  Listen(_confirmButton->OnClick, &AuthWindow::OnConfirmButtonPressed);
  // A window on top stops the routine that would have lifted the lock.
  CloseButtonUI->SetInteractable(true);
}

void AuthWindow::Init(NetworkCallback callback, AuthWindowDocking parrentReason, Action menuCallback) {
  _callback = std::move(callback);
  _myParentReason = parrentReason;
  _fromMenuCallback = std::move(menuCallback);
  UserDataHolder::Session().FirstAuthWindowPassed = true;
  RefreshNetworks();
  // The reward is advertised only to a player who has not signed in before.
  _rewardGroup->SetActive(SocialHub().NeverLoginedBefore());
  _mainDialogue->SetText(Wording(GreetingFor(parrentReason)));

  // Some reasons call for a fresh choice; the others reuse the remembered network. With VK
  // remembered, JoinFriendsFromMap goes straight to PressNetwork, while PlayWithFriends waits for
  // the player. A remembered Apple waits too.
  const bool waitsForChoice = IsFromMenu() || parrentReason == StartGame || parrentReason == WinGame;
  const SocialNetworkType chosen = UserDataHolder::ChosenNetwork();
  if (!waitsForChoice && chosen != None && chosen != Apple) PressNetwork(chosen);
}

void AuthWindow::RefreshNetworks() {
  // Other languages keep the groups as the window was made.
  const LangType language = LangManager::CurrentLanguage();
  if (language == LangType::RU || language == LangType::EN) {
    _ruGroup->SetActive(language == LangType::RU);
    _enGroup->SetActive(language == LangType::EN);
  }
  // Runs for every button, in whichever language group it sits.
  for (const auto& [button, network] : _networkButtons) button->SetActive(IsOffered(network));
}

// For these two reasons closing the window can run the menu callback by itself. For other reasons
// that takes the confirm button or the reward's window.
bool AuthWindow::IsFromMenu() const {
  return _myParentReason == AppStart || _myParentReason == PlayWithFriends;
}

void AuthWindow::PressNetwork(SocialNetworkType type) {
  if (!SocialHub().IsInternet()) return SocialHub().ShowNoInternetMessage();
  // The flag is up while a login whose window was closed midway has not answered yet. Presses are
  // ignored until then, so that two logins do not overlap.
  if (!UserDataHolder::Session().authWindowWasForcedExit) OnSocialNetworkButtonPressed(type);
}

void AuthWindow::OnSocialNetworkButtonPressed(SocialNetworkType type) {
  // Kept so that a retry from the fail window presses the same network.
  _lastAttempt = type;
  // Without a menu callback the caller does the signing in, so the choice is handed over and no
  // login starts here.
  if (!_fromMenuCallback) return CloseWindow(type);
  // The close button is locked for the first two seconds of an attempt, then freed even if the
  // network has not answered.
  CloseButtonUI->SetInteractable(false);
  After(CLOSE_LOCK_SECONDS, [this] { CloseButtonUI->SetInteractable(true); });
  BeginLoginAttempt(type);
}

void AuthWindow::BeginLoginAttempt(SocialNetworkType type) {
  if (type == None) return;
  ShowAttemptIndication(true, type);
  SocialHub().Login(type, [self = Ref(this)](const LoginResponse& response) {
    // The choice is remembered even if the window has gone by now, and it is the network the hub
    // reports that counts, not the button pressed.
    if (response.IsSuccess()) UserDataHolder::SetChosenNetwork(SocialHub().GetCurrentType());
    if (self && !self->IsClosing()) return self->OnLoginFinished(response);
    // The window was closed during the attempt. This late answer lifts the flag that CloseWindow
    // raised, and presses count again.
    UserDataHolder::Session().authWindowWasForcedExit = false;
  });
}

void AuthWindow::OnLoginFinished(const LoginResponse& response) {
  SessionState& session = UserDataHolder::Session();
  // Forgets where the player was on the map, whether or not the login succeeded: season and level
  // both become -1.
  session.PreviousSeason = session.PreviousLevel = -1;
  session.PreviousMapPosition = {};
  // Settled before either result is shown, because the close and confirm buttons read it to decide
  // who runs the menu callback.
  _rewardIsNeeded = response.IsSuccess() && response.IsTakeReward;
  if (response.IsSuccess()) {
    ShowSuccessIndication(SocialHub().GetCurrentType());
    MapGUIController::AuthInMenu() = true;
    session.PlayerOrderAutoLaunchLevel = false;
    return;
  }
  ShowAttemptIndication(false, None);
  // From the menu the close takes this window away too: the menu goes on, and a sign-in window left behind
  // would stand in its way.
  AuthFailWindow::Show(
      _lastAttempt, [self = Ref(this)] { self->PressNetwork(self->_lastAttempt); },
      [self = Ref(this)] { self->OnButtonClosePressed(); });
}

// Of the three groups exactly one is left showing: the attempt when visible is true, the login
// buttons otherwise. The success group goes off in both cases.
void AuthWindow::ShowAttemptIndication(bool visible, SocialNetworkType type) {
  _attemptText->SetText(Wording(LangElement::auth_dialog_connecting, type));
  _attemptGroup->SetActive(visible);
  _loginGroup->SetActive(!visible);
  _successGroup->SetActive(false);
}

void AuthWindow::ShowSuccessIndication(SocialNetworkType type) {
  _successText->SetText(Wording(LangElement::auth_dialog_connect_success, type));
  _attemptGroup->SetActive(false);
  _loginGroup->SetActive(false);
  _successGroup->SetActive(true);
}

// With a reward to show, it is the reward's window that lets the menu go on.
void AuthWindow::OnButtonClosePressed() {
  if (IsFromMenu() && !_rewardIsNeeded) CallOnce(_fromMenuCallback);
  CloseWindow(None);
}

// Closes first, so that the reward's window opens after this one has closed. If a reward is due,
// the menu callback travels with it.
void AuthWindow::OnConfirmButtonPressed() {
  OnWindowClose();
  if (_rewardIsNeeded) return ShowReward();
  CallOnce(_fromMenuCallback);
}

void AuthWindow::CloseWindow(SocialNetworkType type) {
  // A visible attempt group means that the login has not answered. This must be read before the
  // window closes; the flag then blocks presses in a new window until the answer arrives.
  if (_attemptGroup->IsActiveSelf()) UserDataHolder::Session().authWindowWasForcedExit = true;
  OnWindowClose();
  CallOnce(_callback, type);
  if (_rewardIsNeeded) ShowReward();
}

void AuthWindow::SimpleCloseWindow(SocialNetworkType type) {
  OnWindowClose();
  CallOnce(_callback, type);
}

void AuthWindow::ShowReward() {
  // Cleared first, so that a second pass through the closing code does not show the reward again.
  _rewardIsNeeded = false;
  WindowsController::GetInstance()
      .ShowWindow<AuthSucessWindow>(WindowType::AuthSuccess)
      ->Init(true, std::exchange(_fromMenuCallback, nullptr));
}

}  // namespace bw
