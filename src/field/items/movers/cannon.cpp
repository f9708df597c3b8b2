/*
 * Takes a cannon's lives and turns its aim for a shot. A hit costs a life only while _canDamage is
 * set, and the hit clears it; the report follows after a short pause in either case.
 */
#include "field/items/movers/cannon.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/widgets/text.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "level/effects/field_particles_controller.h"

namespace bw {
namespace {

constexpr float HIT_PAUSE = 0.1f;
constexpr float AIM_HOLD = 0.35f;
constexpr float AIM_RETURN = 0.3f;

}  // namespace

void Cannon::Bind(Binder& bind) {
  SelectableItem::Bind(bind);
  bind.Own(_animator);
  bind.Child(_aim, "Aim");
  bind.Child(_livesText, "Number");
  // Kept from the start, because a later shot may come while the aim is still turned away.
  _restingAim = _aim->rotation;
}

void Cannon::SetLives(int lives) {
  _lives = std::max(lives, 0);
  _livesText->SetText(std::to_string(_lives));
}

void Cannon::Damage(TilesDestroyer& destroyer) {
  if (std::exchange(_canDamage, false)) DecreaseLives();
  destroyer.ReportAfter(HIT_PAUSE, *this, _lives == 0);
}

void Cannon::DecreaseLives() {
  SetLives(_lives - 1);
  FieldParticlesController& particles = *MyFieldController->ParticlesController;
  // Reads the lives already lowered: 2 to 1 jolts, 1 to 0 bursts.
  _motion.Start(_lives > 0 ? BodyMotion::Kind::Jolt : BodyMotion::Kind::Burst);
  particles.Emit("Shards", Coords, _lives > 0 ? 3 : 9);
  if (_lives == 0) particles.EmmitBuubles(Coords);
}

void Cannon::PlayShot(ItemCoords target) {
  // A return still running from the last shot would pull the aim off the new target. The new one
  // starts after 0.35 and takes 0.3.
  Tween::KillAll(*_aim);
  _aim->rotation = FieldTools::HeadingOf(target - Coords);
  Tween::Rotate(*_aim, _restingAim, AIM_RETURN).SetDelay(AIM_HOLD);
  _animator->Play("Fire");
  MyFieldController->ParticlesController->EmmitBuubles(Coords);
}

}  // namespace bw
