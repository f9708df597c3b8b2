#include "ui/level_windows/sign_in_invitation.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/sign_in/auth_window.h"

namespace bw {
namespace {

using enum SocialNetworkType;

// The network last used, or else those that are common among speakers of the language: VK and OK in
// Russian, Facebook in any other.
bool IsOffered(SocialNetworkType network) {
  const SocialNetworkType chosen = UserDataHolder::ChosenNetwork();
  if (chosen != None) return network == chosen;
  return (network == Facebook) != (LangManager::CurrentLanguage() == LangType::RU);
}

}  // namespace

void SignInInvitation::Bind(Binder& bind) {
  for (const SocialNetworkType network : {VK, OK, Facebook})
    bind.Child(_buttons.emplace_back(network, nullptr).second, NameOf(network));
  bind.Child(_rewardGroup, "RewardGroup");
  bind.Read(_isAfterWin, "afterWin");
}

void SignInInvitation::OnEnable() {
  for (const auto& entry : _buttons) {
    entry.second->SetActive(IsOffered(entry.first));
    Listen(entry.second->OnClick, [this, network = entry.first] { PopUpAuthWindowAndStartLogin(network); });
  }
  _rewardGroup->SetActive(AppController::GetInstance().SocialWorker->NeverLoginedBefore());
}

void SignInInvitation::PopUpAuthWindowAndStartLogin(SocialNetworkType network) {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  if (!hub.IsInternet()) return hub.ShowNoInternetMessage();
  const auto onClosed = [self = Ref(this)] {
    if (self) self->OnLoginDialogueClosed.Raise();
  };
  // Its cross may end a sign-in that has succeeded, too.
  AuthWindow::Show([onClosed](SocialNetworkType) { onClosed(); },
                   _isAfterWin ? AuthWindowDocking::WinGame : AuthWindowDocking::StartGame, onClosed)
      .OnSocialNetworkButtonPressed(network);
}

}  // namespace bw
