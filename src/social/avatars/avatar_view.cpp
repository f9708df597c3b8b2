/*
 * Shows one person's portrait, with a default picture standing in until the shared loader's event
 * brings the one whose id matches the last Load.
 */
#include "social/avatars/avatar_view.h"

#include "app/app_controller.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "social/avatars/avatar_loader.h"

namespace bw {

void AvatarView::Bind(Binder& bind) {
  bind.Child(_photo, "Photo");
  bind.Read(_delay, "delay");
}

// The portrait may come while another window covers this one.
void AvatarView::OnCreate() {
  if (AppController::HasInstance())
    AppController::GetInstance().AvatarLoader->OnAvatarLoaded.Subscribe(this, &AvatarView::OnAvatarLoaded);
}

void AvatarView::Load(const std::string& pictureUrl, const std::string& id, bool write) {
  // Asking again for the same id keeps the picture on show; a new id also cancels a delayed
  // picture of the previous person.
  if (std::exchange(_id, id) != id) {
    Tween::KillAll(*this);
    _photo->SetPicture("avatar_default");
  }
  AppController::GetInstance().AvatarLoader->LoadAvatar(pictureUrl, id, write);
}

void AvatarView::OnAvatarLoaded(const LoadedAvatarData& avatar) {
  if (!avatar.Texture || avatar.Id != _id) return;
  // The picture is captured by value, as the event's data need not outlive the delay.
  Tween::Sequence(*this).AppendInterval(_delay).AppendCallback([this, picture = avatar.Texture] {
    _photo->SetPicture(picture);
    OnShown.Raise();
  });
}

}  // namespace bw
