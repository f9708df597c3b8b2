/*
 * Turns a card from a free place into a person's, and sets its frame and its invite button. The
 * base class handles the score and the portrait, so Bind and Initialize call it first.
 */
#include "server/mini_top/uid_mini_top_entry.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "server/hub/social_worker.h"

namespace bw {
namespace {

constexpr size_t NAME_CHARACTERS = 12;
// In the order of MinitopPlayersVariants, whose value is the index: Silver is 2 and gives
// "avatar_frame_silver". A new variant needs its picture at the same position.
constexpr const char* FRAMES[] = {"avatar_frame", "avatar_frame_gold", "avatar_frame_silver",
                                  "avatar_frame_bronze", "avatar_frame_player"};

}  // namespace

void UIDMiniTopEntry::Bind(Binder& bind) {
  UIBaseMiniTopItem::Bind(bind);
  bind.Own(_button);
  bind.Child(_person, "Person");
  bind.Child(_freePlace, "FreePlace");
  bind.Child(_nameTextMesh, "Name");
  bind.Child(_avatarFrame, "Frame");
}

void UIDMiniTopEntry::OnEnable() {
  const Ref<SocialWorker> hub = AppController::GetInstance().SocialWorker;
  // Read again whenever the card is enabled, so a changed network type takes effect then. With
  // Apple the card cannot be pressed.
  _button->SetInteractable(hub->GetCurrentType() != SocialNetworkType::Apple);
  Listen(_button->OnClick, [hub] { hub->ShowInviteFriendsWindow(); });
}

void UIDMiniTopEntry::Initialize(const MiniTopPersonData& data) {
  UIBaseMiniTopItem::Initialize(data);
  _nameTextMesh->SetText(FirstCharacters(data.Name, NAME_CHARACTERS));
  // The two nodes are switched together, so that a card never shows both.
  _person->SetActive(true);
  _freePlace->SetActive(false);
}

void UIDMiniTopEntry::SetFrameType(MinitopPlayersVariants frameType) {
  _avatarFrame->SetPicture(FRAMES[static_cast<size_t>(frameType)]);
}

void UIDMiniTopEntry::ReadFramePictures() {
  for (const char* frame : FRAMES) GetResources().FindPicture(frame);
}

}  // namespace bw
