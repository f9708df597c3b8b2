#include "ui/rewards/item_found_window.h"

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "social/sharing/share_control.h"
#include "social/sharing/wall_posts.h"
#include "ui/collection/collection_picture.h"
#include "ui/rewards/reward_reveal_animation.h"

namespace bw {

void ItemFoundWindow::Bind(Binder& bind) {
  WindowWithCloseButton::Bind(bind);
  bind.Child(_itemImage, "Item");
  bind.Child(_sharing, "Sharing");
}

void ItemFoundWindow::Init(int season) {
  _sharing->Init([season] { return WallPosts::CollectionItem(season); }, [this] { Close(); });
  _itemImage->SetPicture(FindCollectionPicture(season));
  RewardRevealAnimation::Play(*this, {&_itemImage->GetNode()});
}

void ItemFoundWindow::Close() {
  CallOnce(_callback);
  OnWindowClose();
}

}  // namespace bw
