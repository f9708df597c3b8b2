#pragma once

#include "engine/scene/component.h"

namespace bw {

class Button;

// Shows its child "FreeCoins" while a video for coins is on offer, and the coins that a video has earned.
class MapFreeCoins : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnUpdate() override;

  void ChangeFreeCoinsButtonVisibilityNow() const;

  Ref<Button> FreeCoinsButton;
  int _framesToNextCheck = 0;
};

}  // namespace bw
