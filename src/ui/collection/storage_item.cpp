/*
 * Shows a season as earned or empty, and takes the player to it when pressed. The same item is
 * filled anew for each page, so Initalize sets its switches both ways and rewrites the link.
 */
#include "ui/collection/storage_item.h"

#include "app/app_controller.h"
#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "ui/collection/collection_picture.h"

namespace bw {
namespace {

bool IsSeasonFinished(int season) {
  // Levels count from 0, so this asks for the season's last one.
  return UserDataHolder::IsLevelPassed(season, GameConstants::MAX_LEVEL_IN_SEASON - 1);
}

}  // namespace

void StorageItem::Bind(Binder& bind) {
  bind.Own(MyButton);
  bind.Child(_emptySprite, "Empty");
  bind.Child(_itemSprite, "Picture");
  bind.Child(_counterBlock, "Tag");
  bind.Child(_seasonScore, "Score");
  bind.Child(_seasonNumber, "Number");
}

void StorageItem::OnEnable() {
  Listen(MyButton->OnClick, &StorageItem::OnLevelButtonPressed);
}

void StorageItem::Initalize(int season, const Action& callbackLockNextButton) {
  const bool earned = IsSeasonFinished(season);
  linkToLevel = earned ? season : -1;
  GetNode().SetName(Format("Season{0}", season + 1));
  MyButton->SetInteractable(earned);
  _emptySprite->SetActive(!earned);
  _itemSprite->SetActive(earned);
  _counterBlock->SetActive(earned);
  if (earned) {
    _itemSprite->SetPicture(FindCollectionPicture(season));
    _seasonScore->SetText(Format("{0}/60", UserDataHolder::GetStarsForSeason(season)));
    _seasonNumber->SetText(Format(LangManager::GetText(LangElement::seasonCounter), season + 1));
  }
  // This runs whether or not the item is earned. If seasons 0 to 11 are finished and 12 is not,
  // the item for 11 keeps the player from paging on to a page with nothing earned.
  if (!IsSeasonFinished(season + 1)) callbackLockNextButton();
}

void StorageItem::OnLevelButtonPressed() {
  if (linkToLevel < 0) return;
  // Seasons count from 0 here and are stored from 1: season 4 becomes 5.
  UserDataHolder::Session().seasonFromCollection = linkToLevel + 1;
  AppController::GetInstance().LoadSceneAsync(AppController::MAP_SCENE_NAME);
}

}  // namespace bw
