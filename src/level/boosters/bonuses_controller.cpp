/*
 * Runs the use of a booster as one chain: a button press goes to CheckAndUse, which may pass
 * through the purchase window, then PrepareUseBonus puts the field into selection mode, and the
 * chosen target starts the routine Use. Use spends the booster, awaits its actor and brings the
 * buttons back. The events raised along the way let others follow the steps, and _tutorialMode
 * lifts both the input lock and the price for one use.
 */
#include "level/boosters/bonuses_controller.h"

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "field/field_controller.h"
#include "field/items/base_item.h"
#include "level/boosters/bonus_button_controller.h"
#include "level/boosters/bonus_description_controller.h"
#include "level/boosters/booster_actor.h"
#include "level/boosters/booster_info.h"
#include "progress/user_data_holder.h"
#include "shop/bank/buy_bonus_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {

namespace {

constexpr int BOOSTERS_IN_PACK = 3;

FieldController& Field() {
  return *FieldController::Instance();
}

}  // namespace

void BonusesController::Bind(Binder& bind) {
  // The slots follow the numeric values of BonusTypes, because GetButton and Use index by a cast.
  // _actors and the table in BoosterInfo::Of must keep the same order.
  bind.Child(_buttons[0], "Pitchfork");
  bind.Child(_buttons[1], "Plow");
  bind.Child(_buttons[2], "Tornado");
  bind.Child(_description, "BoosterInUse");
  bind.Child(_anotherGUI, "Controls");
}

void BonusesController::OnEnable() {
  for (const auto& button : _buttons) Listen(button->OnBonusButtonPressed, &BonusesController::CheckAndUse);
  Listen(_description->OnCancelButtonPressed, &BonusesController::OnCancelButtonClick);
}

void BonusesController::OnStart() {
  // The actors are placed under the field's parent so that they share its coordinates; the field
  // must therefore exist by the time this starts.
  Node& parent = *Field().FieldParent;
  _actors = {&Instantiate<BoosterActor>("level/boosters/pitchfork", parent),
             &Instantiate<BoosterActor>("level/boosters/plow", parent),
             &Instantiate<BoosterActor>("level/boosters/tornado", parent)};
}

BonusButtonController& BonusesController::GetButton(BonusTypes type) const {
  return *_buttons.at(static_cast<size_t>(type));
}

void BonusesController::RefreshIcons() {
  for (const auto& button : _buttons) button->RefreshButton();
}

void BonusesController::CheckAndUse(BonusTypes type) {
  if (_tutorialMode) return PrepareUseBonus(type);
  if (Field().GetInputLockedState()) return;
  if (UserDataHolder::HasBonus(type)) return PrepareUseBonus(type);
  auto* window = WindowsController::GetInstance().ShowWindow<BuyBonusWindow>(WindowType::BuyBonus);
  // The answer comes later, when this controller may be gone, so the Ref is tested before anything
  // else. After a purchase the use goes on without a second press.
  window->Init(type, BOOSTERS_IN_PACK, [self = Ref(this), type](bool bought) {
    if (!self || !bought) return;
    self->RefreshIcons();
    self->PrepareUseBonus(type);
  });
}

// Nothing is spent here: until the field reports a target, the booster can still be cancelled.
void BonusesController::PrepareUseBonus(BonusTypes type) {
  const auto onChosen = [this, type](BaseItem* item) {
    // The tornado takes the whole field, so any tap will do.
    if (!item && type != BonusTypes::Mixer) return ShowButtons();
    StartRoutine(Use(type, item));
  };
  Field().PrepareSelectionMode(onChosen, BoosterInfo::Of(type).selectionMode);
  OnBonusSelected.Raise();
  _description->ShowDescription(type);
  _anotherGUI->SetActive(false);
}

// The target is held by Ref, as the routine runs over many frames. The actor is shown only while
// it runs, and the controls return after Run has ended, that is, once the field is done.
Routine BonusesController::Use(BonusTypes type, Ref<BaseItem> target) {
  ConsumeBouns(type);
  // The booster is spent and its actor on its way: there is nothing left to call off.
  _description->DisableCancel();
  const Ref<BoosterActor> actor = _actors.at(static_cast<size_t>(type));
  actor->SetActive(true);
  co_await actor->Run(Field(), target);
  actor->SetActive(false);
  ShowButtons();
}

void BonusesController::ConsumeBouns(BonusTypes type) {
  // The exchange clears the tutorial flag in the same step, so one lesson gives one free use and
  // the next use is paid from the stock.
  if (!std::exchange(_tutorialMode, false)) UserDataHolder::UseBonus(type);
  RefreshIcons();
  OnBonuseUseStarted.Raise();
}

// A pitchfork or plow ends its use as a refused tap does; an armed tornado is only put away, so a lesson
// that waits for its use to end does not move on.
void BonusesController::OnCancelButtonClick() {
  FieldController& field = Field();
  if (field.GetSelectionModeState() && field.currentSelectionMode == SelectionModList::Tornado) {
    field.ResetSelectionMode();
  } else if (field.GetSelectionModeState()) {
    field.EndSelectionMode();
  }
  _description->HideDescription();
  _anotherGUI->SetActive(true);
  OnBonusCancelled.Raise();
}

void BonusesController::ShowButtons() {
  RefreshIcons();
  _description->HideDescription();
  _anotherGUI->SetActive(true);
  OnBonusUseEnded.Raise();
}

}  // namespace bw
