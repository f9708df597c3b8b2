/*
 * Keeps a butterfly's lives and number in step and spreads cocoons where it lands. The cabbage
 * drives the hits: HitButterfly takes a life, CheckSelfdestroy tells whether any is left, and
 * Selfdestroy reports to the goal before playing the exit. OnLanded starts the landing effect and
 * then wraps the tiles around Coords.
 */
#include "field/items/movers/cabbage_butterfly.h"

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "field/field_controller.h"
#include "field/items/movers/item_exit.h"
#include "field/items/tile.h"
#include "level/effects/field_particles_controller.h"
#include "level/task_controller.h"

namespace bw {

void CabbageButterfly::Bind(Binder& bind) {
  LeapingItem::Bind(bind);
  bind.Child(_livesText, "Number");
}

void CabbageButterfly::SetButterflyLevel(int level) {
  _butterflyLevel = level;
  _livesText->SetText(std::to_string(level));
}

void CabbageButterfly::HitButterfly() {
  // Raising the level to at least 1 first keeps it from going below 0: 3 becomes 2, and 0 stays 0.
  SetButterflyLevel(std::max(_butterflyLevel, 1) - 1);
  _animator->Play("Hit");
  MyFieldController->ParticlesController->Emit("Petals", Coords, 4);
}

void CabbageButterfly::Selfdestroy() {
  MyFieldController->TaskController->ReportCabbageButterflyDestroyed(*this);
  MyFieldController->ParticlesController->Emit("Stars", Coords, 8);
  PlayExit(*this);
}

void CabbageButterfly::OnLanded() {
  Instantiate("effects/butterfly_boom", *GetNode().Parent()).position = GetNode().position;
  SpawnCocoons();
}

void CabbageButterfly::SpawnCocoons() const {
  // The right side first, then the left, then below and above.
  constexpr ItemCoords SPUN[] = {{1, 0}, {1, -1}, {1, 1}, {-1, 0}, {-1, -1}, {-1, 1}, {0, 1}, {0, -1}};
  for (const ItemCoords step : SPUN) {
    Tile* tile = MyFieldController->GetBoard().Get<Tile>(Coords + step);
    // Tiles under a crate, sand, a root or a cocoon are passed over; a lock or a net does not keep
    // the cocoon off.
    if (tile && !tile->IsUnderOpaqueBlock()) tile->SetCocoonState(true);
  }
}

}  // namespace bw
