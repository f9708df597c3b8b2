/*
 * Keeps a rider, the board's list and the flag on its carrier in step, and draws its hops. The
 * carrier is looked up by Coords each time, so Coords must be right before Mount, and the flag
 * must be cleared before they change.
 */
#include "field/items/riders/rider.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

void Rider::Bind(Binder& bind) {
  MovingItem::Bind(bind);
  bind.Own(_animator);
  bind.Read(_hopSeconds, "hopSeconds");
  bind.Read(_hopHeight, "hopHeight");
}

BaseItem* Rider::Carrier() const {
  return MyFieldController->GetBaseItem(Coords);
}

void Rider::MarkOwnCarrier(bool on) const {
  if (BaseItem* carrier = Carrier()) MarkCarrier(*carrier, on);
}

void Rider::Mount(int level) {
  _level = level;
  MyFieldController->GetBoard().AddRider(*this);
  MarkOwnCarrier(true);
  RefreshGraphics();
  if (MyFieldController->IsBusy()) _animator->Play("Appear");
}

void Rider::HopTo(ItemCoords cell) {
  // This has to come before Coords change, or the old carrier would keep its flag.
  MarkOwnCarrier(false);
  Coords = cell;
  MarkOwnCarrier(true);
  MyFieldController->Mover().AddItemToMove({this, cell});
  _hopOrigin = GetNode().position;
  _hopEnd = Time::SinceStart() + _hopSeconds;
}

void Rider::Perish() {
  MarkOwnCarrier(false);
  MyFieldController->GetBoard().RemoveRider(*this);
  MyFieldController->ParticlesController->Emit("Stars", Coords, 6);
  _animator->Play("Bang", [node = Ref(&GetNode())] { node->Destroy(); });
}

float Rider::HopProgress() const {
  // The end time starts at 0, so a rider that has never hopped counts as finished. With a hop of 1
  // second and 0.25 left, progress is 0.75.
  return Clamp01(1 - static_cast<float>(_hopEnd - Time::SinceStart()) / _hopSeconds);
}

void Rider::OnPrepareDraw() {
  constexpr float SWELL = 0.3f;
  const float progress = HopProgress();
  const float lift = std::sin(progress * std::numbers::pi_v<float>);
  const float wayLeft = (1 + std::cos(progress * std::numbers::pi_v<float>)) / 2;
  // The offset is taken from wherever the node is now, so the body starts at the origin and ends
  // on the node. Halfway it is at its highest and 1.3 times its size.
  MainGraphicsTransform->position = (_hopOrigin - GetNode().position) * wayLeft + Vec2{0, _hopHeight * lift};
  MainGraphicsTransform->SetScale(1 + SWELL * lift);
}

}  // namespace bw
