/*
 * Sends a post when the button is pressed, or has the player sign in first and then starts the
 * press over. The worker's answer goes to the indication, and onShared follows when the animation
 * of a success ends. Init must run before a press, as it supplies the function that makes the
 * post.
 */
#include "social/sharing/share_control.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "progress/user_data_holder.h"
#include "server/hub/social_worker.h"
#include "social/sharing/ui_base_share_indication.h"
#include "social/sign_in/auth_window.h"

namespace bw {

void ShareControl::Bind(Binder& bind) {
  bind.Child(_shareButton, "Share");
  bind.Child(_indication, "Indication");
}

void ShareControl::OnEnable() {
  Listen(_shareButton->OnClick, &ShareControl::PostAction);
}

void ShareControl::Init(std::function<PostWallData()> makePost, Action onShared) {
  _makePost = std::move(makePost);
  // The answer may come while another window covers this one.
  AppController::GetInstance().SocialWorker->OnPostFinished.Subscribe(
      this, [this](bool success, const PostWallDataPtr& post) {
        // The worker's event is shared, so the pointer picks out the answer to this control's
        // latest post.
        if (post == _postWallData) _indication->OnShareFinished(success);
      });
  _indication->OnShareAnimationFinished.Subscribe(this, [onShared](bool shared) {
    if (shared) onShared();
  });
}

void ShareControl::PostAction() {
  SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  if (!hub.IsLogined()) return LoginForWinPost();
  _postWallData = std::make_shared<PostWallData>(_makePost());
  // First, since a failure can be reported at once.
  _indication->StartShare();
  hub.PostWall(_postWallData);
  UserDataHolder::GoogleAchievementsFriendsInvite(1);
}

void ShareControl::LoginForWinPost() {
  const SocialWorker& hub = *AppController::GetInstance().SocialWorker;
  if (!hub.IsInternet()) return hub.ShowNoInternetMessage();
  // The control may be gone when the sign-in ends, so the reference is tested before posting.
  AuthWindow::Show(nullptr, AuthWindowDocking::Other, [self = Ref(this)] {
    if (self) self->PostAction();
  });
}

}  // namespace bw
