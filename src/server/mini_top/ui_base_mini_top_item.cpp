/*
 * Shows a score and a first portrait, then swaps the portrait when a picture with the remembered
 * id arrives.
 */
#include "server/mini_top/ui_base_mini_top_item.h"

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "server/mini_top/mini_top_person_data.h"

namespace bw {

void UIBaseMiniTopItem::Bind(Binder& bind) {
  bind.Child(_scoreTextMesh, "Points");
  bind.Child(_avatar, "Photo");
}

void UIBaseMiniTopItem::Initialize(const MiniTopPersonData& data) {
  _scoreTextMesh->SetText(ToText(data.Score));
  _personId = data.Id;
  // An address wins over a sprite name: with both set, the default avatar shows until the download
  // ends. Dummies have a sprite alone.
  const bool isBuiltIn = data.PictureUrl.empty() && !data.SpriteName.empty();
  _avatar->SetPicture(isBuiltIn ? data.SpriteName : "avatar_default");
}

void UIBaseMiniTopItem::OnAvatarLoaded(const std::string& id, const PicturePtr& picture) {
  if (!_personId.empty() && id == _personId) _avatar->SetPicture(picture);
}

}  // namespace bw
