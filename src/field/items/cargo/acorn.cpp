/*
 * Carries a hit on an acorn through its covers down to the break. A hit that peels a cover is
 * reported at once, while the one that breaks the item is reported when the animation ends.
 */
#include "field/items/cargo/acorn.h"

#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/tiles_destroyer.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

void AcornBase::Bind(Binder& bind) {
  CarrierItem::Bind(bind);
  bind.Own(_anim);
}

void AcornBase::DamageActions(TilesDestroyer& destroyer, bool direct) {
  // A hit during the root pause is used up without effect, and so is the rest of a hit that opened
  // a cocoon.
  if (!_rootPause.IsRunning() && !PeelFirst({Cover::Cocoon})) {
    if (PassHitToRider(destroyer)) return;
    const unsigned peeled = PeelFirst({Cover::Net, Cover::Lock, Cover::Root, Cover::Sand, Cover::Block});
    // Only one cover goes per hit, in this order, so an item with a net and a lock needs two hits
    // to be bare.
    if (!peeled) return HitBare(destroyer, direct);
    if (peeled == Cover::Root) _rootPause.Start();
  }
  destroyer.OnSingleTileDamaged(*this, false);
}

void AcornBase::HitBare(TilesDestroyer& destroyer, bool direct) {
  // Once the break has begun, further hits only jolt the item and are reported here, so the goal
  // counts once.
  if (_hitDetected || (NeedsDirectHit() && !direct)) {
    _motion.Start(BodyMotion::Kind::Jolt);
    return destroyer.OnSingleTileDamaged(*this, false);
  }
  _hitDetected = true;
  _anim->Play("Break", [this, keptDestroyer = &destroyer] { OnHideAnimEnds(*keptDestroyer); });
}

void AcornBase::OnHideAnimEnds(TilesDestroyer& destroyer) {
  ReportBroken();
  MyFieldController->ParticlesController->EmmitBuubles(Coords);
  GetNode().Destroy();
  destroyer.ClearMainField(Coords);
  destroyer.OnSingleTileDamaged(*this, false);
  SoundManager::PlaySound(SoundType::ExplosionBomb);
}

void Acorn::ReportBroken() {
  MyFieldController->TaskController->ReportAcornDestroyed(*this);
  MyFieldController->ParticlesController->Emit("Shards", Coords, 10);
}

void Acorn2::ReportBroken() {
  MyFieldController->TaskController->ReportAcorn2Destroyed(*this);
  MyFieldController->ParticlesController->Emit("Splinters", Coords, 8);
}

}  // namespace bw
