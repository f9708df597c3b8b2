/*
 * Moves a mole between the board and its wait below. InitMole puts it on the board; it leaves
 * either by StartDestroyAnim or by a hit, both through DestroyMole, which clears _isVisible and
 * takes it off the board. The node itself is kept and only switched off.
 */
#include "field/items/mole.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "field/field_controller.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"
#include "level_data/generator_info.h"

namespace bw {

void Mole::Bind(Binder& bind) {
  SelectableItem::Bind(bind);
  bind.Own(_anim);
}

bool Mole::CanDestroy(const Tile& tile, const MoleInfo& moleInfo) {
  // A super tile is refused only when the mole info is active and does not allow super tiles.
  return tile.IsEdible() && (!tile.IsSuperTile() || !moleInfo.active || moleInfo.isSuperTileAvailable);
}

void Mole::InitMole(ItemCoords cell) {
  _isVisible = true;
  MyFieldController->GetBoard().Put(*this, cell);
  GetNode().position = GetLocalPosition(cell);
  SetActive(true);
  _anim->Play("MoleShow");
  MyFieldController->ParticlesController->Emit("Clods", cell, 7);
}

Routine Mole::StartDestroyAnim() {
  _anim->Play("MoleHide");
  MyFieldController->ParticlesController->Emit("Clods", Coords, 4);
  while (_anim->IsBusy()) co_await NextFrame();
  DestroyMole();
  SetActive(false);
}

void Mole::Damage(TilesDestroyer& destroyer) {
  if (_isVisible) {
    MyFieldController->TaskController->ReportMoleDestroyed(*this);
    MyFieldController->ParticlesController->Emit("Stars", Coords, 7);
    DestroyMole();
    // The flag is read when the animation ends, so a mole that has come up again meanwhile stays
    // active.
    _anim->Play("MoleHit", [this] { SetActive(_isVisible); });
  }
  // Never reported as destroyed, since the mole is kept for its next turn.
  destroyer.OnSingleTileDamaged(*this, false);
}

void Mole::DestroyMole() {
  _isVisible = false;
  MyFieldController->GetBoard().Remove(*this);
}

}  // namespace bw
