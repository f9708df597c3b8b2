#include "field/items/cargo/acorn.h"

#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {
namespace {

constexpr float BREAK_TIME = 0.25f;

}  // namespace

void AcornBase::Bind(Binder& bind) {
  CarrierItem::Bind(bind);
  bind.Own(_anim);
}

void AcornBase::DamageActions(TilesDestroyer& destroyer, bool direct) {
  if (!_rootPause.IsRunning() && !PeelFirst({Cover::Cocoon})) {
    if (PassHitToRider(destroyer)) return;
    const unsigned peeled = PeelFirst({Cover::Net, Cover::Lock, Cover::Root, Cover::Sand, Cover::Block});
    if (!peeled) return HitBare(destroyer, direct);
    if (peeled == Cover::Root) _rootPause.Start();
  }
  destroyer.OnSingleTileDamaged(*this, false);
}

void AcornBase::HitBare(TilesDestroyer& destroyer, bool direct) {
  if (_hitDetected || (NeedsDirectHit() && !direct)) {
    _motion.Start(BodyMotion::Kind::Jolt);
    return destroyer.OnSingleTileDamaged(*this, false);
  }
  _hitDetected = true;
  _anim->SetTrigger("Break");
  destroyer.ReportAfter(BREAK_TIME, *this, true);
}

void AcornBase::OnHitPlayed() {
  ReportBroken();
  MyFieldController->ParticlesController->EmmitBuubles(Coords);
  SoundManager::PlaySound(SoundType::ExplosionBomb);
  GetNode().Destroy();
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
