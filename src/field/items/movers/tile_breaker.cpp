/*
 * Replaces the chip under a landed creature with a broken cell that lives one turn longer than it
 * was created with; where there is no chip, nothing changes.
 */
#include "field/items/movers/tile_breaker.h"

#include "field/field_controller.h"
#include "field/generation/field_generator.h"
#include "field/items/movers/breaked.h"
#include "level/effects/field_particles_controller.h"

namespace bw {

void TileBreaker::OnLanded() {
  // The chip has to be gone before Put sets the broken cell in its place.
  if (!EatChip()) return;
  FieldController& field = *MyFieldController;
  auto& broken = field.FieldGenerator->Create<Breaked>(Breaked::TEMPLATE, Coords, ItemType::Breaked);
  // The turn that makes it counts against it too.
  ++broken.LifeTime;
  field.GetBoard().Put(broken, Coords);
  field.ParticlesController->Emit("Clods", Coords, 8);
}

}  // namespace bw
