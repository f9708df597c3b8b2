/*
 * Fly works out how many icons to send, copies the source picture onto the stage for each and
 * launches them one after another. A copy bursts out in a random direction, then speeds up and
 * shrinks on its way to the panel's icon, and is destroyed on arrival. The balance is not touched
 * here.
 */
#include "ui/panels/coins_fly_animation.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/services.h"
#include "engine/widgets/image.h"
#include "ui/panels/coins_panel_controller.h"

namespace bw {
namespace {

constexpr int MinIcons = 3;
constexpr int MaxIcons = 8;
constexpr int CoinsPerIcon = 10;
constexpr float BurstDuration = 0.15f;
constexpr float FlyDuration = 0.5f;
constexpr float Stagger = 0.06f;
constexpr float EndScale = 0.6f;
// In front of the windows and their shadow.
constexpr int IconOrder = 1000;

// The copy lies on the stage itself, since the source's window is about to close.
Node& CopyOf(const Image& source) {
  Node& icon = GetScene().Stage().AddChild("FlyingCoin");
  icon.SetOrder(IconOrder);
  icon.size = source.GetNode().ResolvedSize();
  icon.position = source.GetNode().WorldPosition();
  // The length of the world x axis includes the scale of the source's parents, so the copy keeps
  // its apparent size although it hangs on the stage.
  icon.SetScale(source.GetNode().WorldTransform().xAxis.Length());
  icon.AddComponent<Image>().SetPicture(source.GetPicture());
  return icon;
}

void Launch(Node& icon, Vec2 target, float delay) {
  // The burst covers 0.5 to 1.2 times the drawn width: 25 to 60 units for an icon 50 wide.
  const float reach = icon.size.x * icon.scale.x * CosmeticRandom().Range(0.5f, 1.2f);
  const Vec2 burst = Vec2{reach, 0}.Rotated(CosmeticRandom().Range(0.0f, 360.0f));
  // Join runs the shrinking alongside the flight. One icon takes 0.15 + 0.5 seconds after its
  // delay, so the eighth, delayed by 0.42, lands after about 1.07.
  Tween::Sequence(icon)
      .AppendInterval(delay)
      .Append(Tween::Move(icon, icon.position + burst, BurstDuration))
      .Append(Tween::Move(icon, target, FlyDuration).SetEase(Easing::InQuad))
      .Join(Tween::Scale(icon, icon.scale * EndScale, FlyDuration).SetEase(Easing::InQuad))
      .SetUnscaled()
      .OnComplete([&icon] { icon.Destroy(); });
}

}  // namespace

void CoinsFlyAnimation::Fly(const Image* source, int coins) {
  if (coins <= 0 || !source || !source->GetNode().IsActive()) return;
  const auto* panel = GetScene().Stage().FindComponent<CoinsPanelController>();
  if (!panel || !panel->IsLive()) return;
  // 50 coins give 5 icons, 12 coins are raised to the minimum of 3 and 500 are held to 8.
  const int count = std::clamp(coins / CoinsPerIcon, MinIcons, MaxIcons);
  for (int i = 0; i < count; ++i) {
    Launch(CopyOf(*source), panel->Icon().WorldPosition(), static_cast<float>(i) * Stagger);
  }
}

}  // namespace bw
