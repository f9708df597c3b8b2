/*
 * Fills and runs the panel for the booster in use. ShowDescription activates it and sets its
 * picture and texts from BoosterInfo and the stock, the cancel click is passed on as an event for
 * the owner to act upon, and the info button opens and closes the tip, which OnUpdate also closes
 * by itself.
 */
#include "level/boosters/bonus_description_controller.h"

#include "app/text/lang_manager.h"
#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "level/boosters/booster_info.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {
// In seconds.
constexpr float TIP_SHOW_TIME = 2;
}

void BonusDescriptionController::Bind(Binder& bind) {
  bind.Child(_icon, "Booster/Icon");
  bind.Child(_quantity, "Stock/Label");
  bind.Child(_title, "Title");
  bind.Child(_cancelButton, "Cancel");
  bind.Child(_infoButton, "Info");
  bind.Child(_tip, "Tip");
  bind.Child(_description, "Tip/Description");
}

void BonusDescriptionController::OnEnable() {
  Listen(_cancelButton->OnClick, [this] { OnCancelButtonPressed.Raise(); });
  Listen(_infoButton->OnClick, [this] { _tip->SetActive(!_tip->IsActiveSelf()); });
}

void BonusDescriptionController::ShowDescription(BonusTypes type) {
  const BoosterInfo& booster = BoosterInfo::Of(type);
  const int count = UserDataHolder::GetBonus(type);
  SetActive(true);
  // The panel is reused, and the last use left the button disabled through DisableCancel.
  _cancelButton->SetInteractable(true);
  _icon->SetPicture(booster.icon);
  // The stock can be 0 here, since a tutorial arms a booster without looking at it.
  _quantity->SetText(count > 0 ? ToText(count) : "+");
  _title->SetText(LangManager::GetText(booster.title));
  _description->SetText(LangManager::GetText(booster.description));
}

void BonusDescriptionController::DisableCancel() {
  _cancelButton->SetInteractable(false);
}

void BonusDescriptionController::OnUpdate() {
  if (!_tip->IsActiveSelf()) return;
  _timer += Time::Delta();
  if (_timer < TIP_SHOW_TIME) return;
  _timer = 0;
  _tip->SetActive(false);
}

}  // namespace bw
