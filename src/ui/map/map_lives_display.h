#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;
class Text;

// The map's lives: the usual panel, or the countdown of unlimited lives. It is this countdown that ends them.
class MapLivesDisplay : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnStart() override { UpdateUnlimIndication(); }

  void UpdateUnlimIndication();
  void ShowUnlimited(bool unlimited);
  Routine UnlimTimerControl();
  void SyncUnlimTimerControl() const;

  Ref<Button> BuyLivesButton;
  Ref<Node> LivesCommonGroup;
  Ref<Node> LivesUnlimitedGroup;
  Ref<Text> _timerText;
  RoutineHandle _countdown;
};

}  // namespace bw
