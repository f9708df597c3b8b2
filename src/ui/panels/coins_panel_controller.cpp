/*
 * Keeps the number on screen apart from the real balance, so that a gain can be counted up later.
 * OnCoinsChanged shows a loss directly but only stamps _pendingSince for a gain. OnUpdate moves
 * that stamp forward while the app is paused or a window covers the panel, and once it is
 * StartDelay old starts the count, the punch and the floating label. SetShownCoins drops any wait
 * or count and shows a value outright.
 */
#include "ui/panels/coins_panel_controller.h"

#include <cmath>
#include <numbers>

#include "base/text.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "progress/user_data_holder.h"
#include "shop/bank/bank_window.h"
#include "ui/windows/windows_controller.h"

namespace bw {
namespace {

constexpr float StartDelay = 0.7f;
constexpr float CountDuration = 0.6f;
constexpr float FloatDuration = 1;
constexpr float FloatDistance = 70;
constexpr float FadeDuration = 0.6f;
constexpr Color GainColor{0.45f, 1, 0.35f, 1};
constexpr float PunchStrength = 0.25f;
constexpr float PunchDuration = 0.4f;
constexpr int PunchVibrato = 6;
// How far the scale swings back below its rest, as a share of the swing out.
constexpr float PunchElasticity = 0.5f;

}  // namespace

void CoinsPanelController::Bind(Binder& bind) {
  bind.Own(CoinsButton);
  bind.Child(CoinsText, "Label");
  // Taken at binding, before a punch can have altered the scale.
  _iconScale = Icon().scale;
}

void CoinsPanelController::OnEnable() {
  Listen(CoinsButton->OnClick, [] { BankWindow::Show(BankWindowReason::OpenStore); });
  Listen(UserDataHolder::OnCoinsChanged, &CoinsPanelController::OnCoinsChanged);
  // Disabling kills a running count, so the number may have stopped partway. If it stopped at 130
  // of 150, the missing 20 is treated as a new gain; only the first enabling shows the balance
  // without counting.
  if (_initialized) return OnCoinsChanged();
  SetShownCoins(UserDataHolder::GetCoins());
}

void CoinsPanelController::SetShownCoins(int value) {
  _countTween.Kill();
  // Set here as well, so a value given before the first enabling is kept as the starting point of
  // the count.
  _initialized = true;
  _pendingSince.reset();
  Show(value);
}

void CoinsPanelController::Show(int coins) {
  _shownCoins = coins;
  CoinsText->SetText(ToText(coins));
}

void CoinsPanelController::OnCoinsChanged() {
  const int balance = UserDataHolder::GetCoins();
  // During a count _shownCoins is the number on screen. At 130 on the way to 150, a balance of 120
  // is shown at once, while 140 still waits as a gain.
  if (_shownCoins >= balance) return SetShownCoins(balance);
  // A further gain restarts the delay, so gains in quick succession are counted up together.
  _pendingSince = Time::UnscaledSinceStart();
}

void CoinsPanelController::OnApplicationPause(bool paused) {
  _paused = paused;
  // Renewed on pausing and on resuming, so time spent away does not count towards the delay.
  if (_pendingSince) _pendingSince = Time::UnscaledSinceStart();
}

void CoinsPanelController::OnUpdate() {
  if (!_pendingSince) return;
  const double now = Time::UnscaledSinceStart();
  // The count waits while any window is open, except for a panel inside the top window itself: the buy
  // windows carry their own, and waiting for their window to close would show the player a stale balance.
  const BaseWindow* top = WindowsController::GetInstance().TopWindow();
  const bool isCovered = top && !GetNode().IsWithin(top->GetNode());
  // Keeps the elapsed time at zero, so the full 0.7 seconds run only after the last obstacle is
  // gone.
  if (_paused || isCovered) _pendingSince = now;
  if (now - *_pendingSince < StartDelay) return;

  _pendingSince.reset();
  const int balance = UserDataHolder::GetCoins();
  const int gain = balance - _shownCoins;
  // The balance may have dropped during the wait, or a running count may have passed it, which
  // leaves nothing to count up.
  if (gain <= 0) return SetShownCoins(balance);
  AnimateCount(balance);
  PunchIcon();
  ShowFloatingGain(gain);
}

void CoinsPanelController::AnimateCount(int target) {
  _countTween.Kill();
  const auto show = [this, from = _shownCoins, target](float share) {
    // From 100 to 150, a share of 0.5 shows 125 and a share of 1 shows 150. Working in double
    // keeps the end exact for differences too large for a float.
    Show(from + RoundToInt(static_cast<double>(target - from) * share));
  };
  _countTween = Tween::Number(*this, 0, 1, CountDuration, show).SetUnscaled();
}

void CoinsPanelController::PunchIcon() {
  Node& icon = Icon();
  // Every tween of the button ends at its scale at rest, so leaving it there completes them.
  Tween::KillAll(icon);
  // The punch is created on this component and not on the icon's node, so it is stopped through
  // its own handle.
  _punchTween.Kill();
  icon.scale = _iconScale;
  const auto swing = [&icon, rest = _iconScale](float t) {
    // Six half waves, outward and inward in turn, fade out with 1 - t. At t = 1/12 the scale is
    // about 1.23 times rest, at t = 0.25 about 0.91, and at t = 1 it is back at rest.
    float wave = std::sin(t * PunchVibrato * std::numbers::pi_v<float>);
    if (wave < 0) wave *= PunchElasticity;
    icon.scale = rest * (1 + PunchStrength * (1 - t) * wave);
  };
  _punchTween = Tween::Number(*this, 0, 1, PunchDuration, swing).SetEase(Easing::Linear).SetUnscaled();
}

void CoinsPanelController::ShowFloatingGain(int gain) {
  Text& label = Instantiate<Text>("panels/coins_gain", GetNode());
  label.SetText(Format("+{0}", gain));
  label.color = GainColor;
  Node& node = label.GetNode();
  // The fade is inserted at 1 - 0.6 = 0.4 seconds, so it ends together with the rise, and the
  // label is then destroyed.
  Tween::Sequence(node)
      .Append(
          Tween::Move(node, node.position + Vec2{0, FloatDistance}, FloatDuration).SetEase(Easing::OutCubic))
      .Insert(FloatDuration - FadeDuration, Tween::Fade(node, 0, FadeDuration))
      .SetUnscaled()
      .OnComplete([&node] { node.Destroy(); });
}

}  // namespace bw
