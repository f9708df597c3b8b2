/*
 * Passes hits on a cabbage to the butterfly that sits on it. Both kinds of hit meet in TakeHit,
 * which records whether the butterfly is startled, takes one of its lives and reports the cabbage
 * as not destroyed. When the last life is gone, the butterfly leaves and the butterfly stage is
 * told.
 */
#include "field/items/movers/cabbage.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/items/movers/cabbage_butterfly.h"
#include "field/items/movers/item_exit.h"
#include "field/stages/butterfly_stage.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

void Cabbage::Bind(Binder& bind) {
  BaseItem::Bind(bind);
  bind.Own(_animator);
}

void Cabbage::OnPointerDown(const PointerEvent&) {
  MyFieldController->OnAnotherItemSelect(*this);
}

void Cabbage::SetButterfly(CabbageButterfly& butterfly) {
  // The butterfly is on no board layer, so its cell is copied from its seat; its effects are
  // placed by it.
  butterfly.Coords = Coords;
  _butterfly = &butterfly;
}

// A booster's own hit leaves the butterfly where it is.
void Cabbage::Damage(TilesDestroyer& destroyer) {
  TakeHit(destroyer, !IsBoosterTarget());
}

void Cabbage::DamageAsNearItem(TilesDestroyer& destroyer) {
  TakeHit(destroyer, true);
}

bool Cabbage::IsBoosterTarget() const {
  const FieldController& field = *MyFieldController;
  if (field.wasTargetOfHoop) return *field.wasTargetOfHoop == Coords;
  return field.wasTargerOfDolphin && field.wasTargerOfDolphin->I == Coords.I;
}

void Cabbage::TakeHit(TilesDestroyer& destroyer, bool startles) {
  _wasDamaged = startles;
  _animator->Play("Hit");
  if (_butterfly) DamageButterfly();
  destroyer.OnSingleTileDamaged(*this, false);
}

void Cabbage::DamageButterfly() {
  _butterfly->HitButterfly();
  if (!_butterfly->CheckSelfdestroy()) return;
  _butterfly->Selfdestroy();
  // The seat is emptied before the stage is told, so it already counts as free there.
  TakeOFFButterfly();
  MyFieldController->Stage<ButterflyStage>().OnButterflyDied();
}

void Cabbage::Selfdestroy() {
  MyFieldController->ParticlesController->Emit("Leaves", Coords, 8);
  PlayExit(*this);
}

}  // namespace bw
