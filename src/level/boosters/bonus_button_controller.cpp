/*
 * Shows one booster button's state, worked out from the current season and level and from the
 * stock of its own Type. Bind takes Type from the scene, OnEnable listens to the click and to
 * stock changes, and RefreshButton derives the whole look afresh, so no earlier state matters to
 * it.
 */
#include "level/boosters/bonus_button_controller.h"

#include "app/app_controller.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/boosters/booster_info.h"
#include "level/tutorials/field_tutorials_contoller.h"
#include "progress/user_data_holder.h"

namespace bw {

void BonusButtonController::Bind(Binder& bind) {
  bind.ReadChoice(Type, "type", {"SingleTile", "LineVertical", "Mixer"});
  bind.Own(_bonusButton);
  bind.Child(_image, "Icon");
  bind.Child(_quantityObject, "Stock");
  bind.Child(_quantityText, "Stock/Label");
  bind.Child(_plusImage, "Plus");
  bind.Child(_padlock, "Padlock");
}

void BonusButtonController::OnEnable() {
  Listen(_bonusButton->OnClick, [this] { OnBonusButtonPressed.Raise(Type); });
  Listen(UserDataHolder::OnBonusChanged, [this](BonusTypes type, int) {
    // The event carries the type that changed; the other boosters' changes leave this button
    // alone.
    if (type == Type) RefreshButton();
  });
  RefreshButton();
}

void BonusButtonController::RefreshButton() {
  const BoosterInfo& booster = BoosterInfo::Of(Type);
  const AppController& app = AppController::GetInstance();
  const bool isCanUse = FieldTutorialsContoller::IsCanUseBonus(Type, app.currentSeason, app.currentLevel);
  const int count = UserDataHolder::GetBonus(Type);
  const bool isReady = isCanUse && count > 0;
  // Interactable follows the level alone, not the stock: at 0 in stock the icon fades to half and
  // the plus shows, but the press must still get through, since it is what leads to the purchase.
  _bonusButton->SetInteractable(isCanUse);
  _image->SetPicture(booster.icon);
  _image->color.a = isReady ? 1 : 0.5f;
  _quantityObject->SetActive(isReady);
  _quantityText->SetText(ToText(count));
  _plusImage->SetActive(isCanUse && !isReady);
  _padlock->SetActive(!isCanUse);
}

}  // namespace bw
