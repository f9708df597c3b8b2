#pragma once

#include <array>

#include "engine/scene/component.h"
#include "progress/bonus_types.h"

namespace bw {

class BaseItem;
class BonusButtonController;
class BonusDescriptionController;
class BoosterActor;

// Takes a booster from the press of its button, through the choice of its target, to the return of the
// controls. It leaves the stock only once the target is chosen.
class BonusesController : public Component {
 public:
  // The next booster is free, and can be armed while the field is busy.
  void StartTutorialMode() { _tutorialMode = true; }
  void EndTutorialMode() { _tutorialMode = false; }
  void CheckAndUse(BonusTypes type);
  BonusButtonController& GetButton(BonusTypes type) const;
  // The buttons also redraw on the stock's event; this is for the changes that come without one.
  void RefreshIcons();

  Event<> OnBonusSelected;
  Event<> OnBonuseUseStarted;
  // Also after a cancelled pitchfork or plow, not after a tornado put away unused.
  Event<> OnBonusUseEnded;
  // After every cancel, once the controls are back.
  Event<> OnBonusCancelled;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override;

  void PrepareUseBonus(BonusTypes type);
  Routine Use(BonusTypes type, Ref<BaseItem> target);
  void ConsumeBouns(BonusTypes type);
  void OnCancelButtonClick();
  void ShowButtons();

  // Both by BonusTypes.
  std::array<Ref<BonusButtonController>, 3> _buttons;
  std::array<Ref<BoosterActor>, 3> _actors;
  Ref<BonusDescriptionController> _description;
  Ref<Node> _anotherGUI;
  bool _tutorialMode = false;
};

}  // namespace bw
