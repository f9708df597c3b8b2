/*
 * Rebuilds the row of cards from the ranking: old cards go first, then persons are added best
 * first, and free places follow.
 */
#include "server/mini_top/ui_mini_top_start.h"

#include "engine/scene/binder.h"
#include "server/mini_top/uid_mini_top_controller.h"

namespace bw {
namespace {

constexpr int CARDS_IN_VIEW = 4;

}  // namespace

void UIMiniTopStart::Bind(Binder& bind) {
  bind.Own(_dMiniTopController);
}

void UIMiniTopStart::RefreshGraphics() {
  _dMiniTopController->Init();
  int cards = 0;
  for (const MiniTopPersonData& person : Persons()) _dMiniTopController->InstantiateEntry(person, cards++);
  // Two persons take placements 0 and 1 and leave two free places; four or more leave none.
  for (; cards < CARDS_IN_VIEW; ++cards) _dMiniTopController->InstantiateDummy();
}

void UIMiniTopStart::OnAvatarLoaded(const std::string& id, const PicturePtr& picture) {
  _dMiniTopController->OnAvatarLoaded(id, picture);
}

}  // namespace bw
