/*
 * Shows the chest for the streak that the current level starts with, as the controller reports it
 * when the icon starts.
 */
#include "events/rumble/royal_rumble_icon.h"

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "events/rumble/royal_rumble_controller.h"

namespace bw {

void RoyalRumbleIcon::Bind(Binder& bind) {
  bind.Child(_badge, "Badge");
  bind.Child(_chest, "Chest");
}

void RoyalRumbleIcon::OnStart() {
  Show(RoyalRumbleController::Instance().GetRewardLevel());
}

void RoyalRumbleIcon::Show(int level) {
  const std::string_view picture = RoyalRumbleController::GetChestSpriteName(level);
  // No streak means no picture name; the badge is then left in the state it already has.
  if (picture.empty()) return;
  _chest->SetPicture(picture);
  _badge->SetActive(true);
}

}  // namespace bw
