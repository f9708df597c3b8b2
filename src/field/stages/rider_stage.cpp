/*
 * Puts riders of the stage's own species on the field, a whole level's grades at once or one by
 * one.
 */
#include "field/stages/rider_stage.h"

#include "field/board.h"
#include "field/generation/field_generator.h"
#include "field/items/riders/rider.h"

namespace bw {

void RiderStage::AddLevelRiders() {
  for (const auto& [cell, level] : GradesOf(_species.entry)) AddRider(cell, level);
}

Rider* RiderStage::AddRider(ItemCoords coords, int level) {
  // Checked before Create, so a refused rider is never made.
  if (_board.GetRider(_species.type, coords)) return nullptr;
  Rider& rider = Generator().Create<Rider>(_species.templateName, coords, _species.type);
  rider.Mount(level);
  return &rider;
}

}  // namespace bw
