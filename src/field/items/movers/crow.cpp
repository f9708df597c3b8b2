/*
 * Runs a crow's two lives: a hit takes one, and RecoverCrow restores both after a move without a
 * hit. The flag that HitCrow raises links the two, and RecoverCrow lowers it again.
 */
#include "field/items/movers/crow.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/items/movers/item_exit.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

void Crow::Bind(Binder& bind) {
  SelectableItem::Bind(bind);
  bind.Own(_animator);
}

// One destruction can still have hits for a crow that has left.
void Crow::Damage(TilesDestroyer& destroyer) {
  if (_lives > 0) HitCrow();
  destroyer.OnSingleTileDamaged(*this, false);
}

void Crow::HitCrow() {
  constexpr Color FEATHERS{0.25f, 0.27f, 0.45f, 1};
  _crowGetHitThisTurn = true;
  MyFieldController->ParticlesController->Emit("Fluff", Coords, 6, FEATHERS);
  // From 2 to 1 the crow is only stunned; from 1 to 0 it is reported to the goals and leaves.
  if (--_lives > 0) {
    _motion.Start(BodyMotion::Kind::Jolt);
    return _animator->Play("Stunned");
  }
  MyFieldController->TaskController->ReportCrowDestroyed(*this);
  PlayExit(*this);
}

void Crow::RecoverCrow() {
  // The exchange stands first so that the flag is lowered on every call: a crow hit in this move
  // stays stunned now, and recovers at the next call unless it is hit again.
  if (std::exchange(_crowGetHitThisTurn, false) || !IsStunned()) return;
  _lives = LIVES;
  _animator->Play("Recover");
}

}  // namespace bw
