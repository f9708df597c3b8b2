#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bw {

class Button;
class Text;

// The coin balance, with the way into the bank. A loss shows at once; a gain waits until the player can watch
// it being counted up.
class CoinsPanelController : public Component {
 public:
  // What flying coins aim at, and what the punch shakes: the button into the bank, which is the panel itself.
  Node& Icon() const { return GetNode(); }
  void SetShownCoins(int value);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _countTween.Kill(); }
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;

  void OnCoinsChanged();
  void Show(int coins);
  void AnimateCount(int target);
  void PunchIcon();
  void ShowFloatingGain(int gain);

  Ref<Text> CoinsText;
  Ref<Button> CoinsButton;
  // The button's scale at rest, for a punch that cuts a running one short.
  Vec2 _iconScale;
  Tween _countTween;
  Tween _punchTween;
  // Since when a gain has been waiting in plain view.
  std::optional<double> _pendingSince;
  int _shownCoins = 0;
  bool _initialized = false;
  bool _paused = false;
};

}  // namespace bw
