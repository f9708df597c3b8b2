/*
 * Fills one crew seat according to the kind that the scene's data names. Init sets the title and
 * the starting look, InitAuth asks the portrait to load, and the portrait's OnShown then marks the
 * seat as taken. Init must come first, as it would hide the portrait of a mech or mate again.
 */
#include "social/viral/viral_tractor_window_entry.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "engine/scene/binder.h"
#include "engine/widgets/text.h"
#include "server/hub/social_worker.h"
#include "social/avatars/avatar_view.h"

namespace bw {

void ViralTractorWindowEntry::Bind(Binder& bind) {
  bind.Child(_label, "Label");
  bind.Child(_readyUp, "ReadyUp");
  bind.Child(_socialAvatar, "Avatar");
  bind.ReadChoice(MyKindOfEntry, "seat", {"driver", "mech", "mate"});
}

void ViralTractorWindowEntry::OnCreate() {
  _socialAvatar->OnShown.Subscribe(this, [this] { ShowTaken(true); });
}

void ViralTractorWindowEntry::Init() {
  // The titles stand in the order of the enum, whose value is the index.
  static constexpr LangElement TITLES[] = {LangElement::TractorViralDriver, LangElement::TractorViralMech,
                                           LangElement::TractorViralMate};
  _label->SetText(LangManager::GetText(TITLES[static_cast<size_t>(MyKindOfEntry)]));
  ShowTaken(MyKindOfEntry == ViralTractorKindOfEntry::Driver);
}

void ViralTractorWindowEntry::InitAuth(const std::string& profileID, const std::string& pictureURL) {
  if (MyKindOfEntry != ViralTractorKindOfEntry::Driver) {
    // Without a profile the seat stays as Init left it.
    if (!profileID.empty()) _socialAvatar->Load(pictureURL, profileID, true);
  } else if (const auto& player = AppController::GetInstance().SocialWorker->UserProfile()) {
    _socialAvatar->Load(player->PictureUrl, player->Uid, true);
  }
}

void ViralTractorWindowEntry::ShowTaken(bool taken) const {
  _readyUp->SetActive(taken);
  _socialAvatar->SetActive(taken);
}

}  // namespace bw
