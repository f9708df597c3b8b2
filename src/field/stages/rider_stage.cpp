#include "field/stages/rider_stage.h"

#include "base/log.h"
#include "base/text.h"
#include "field/board.h"
#include "field/generation/field_generator.h"
#include "field/items/riders/rider.h"
#include "level_data/level_data_error.h"
#include "level_data/season_level.h"

namespace bw {

void RiderStage::AddLevelRiders() {
  for (const ItemCoords cell : ROW_BY_ROW) {
    try {
      if (const auto value = Level().GetItemValue<GradeValue>(_species.entry, cell.I, cell.J))
        AddRider(cell, value->grade);
    } catch (const LevelDataError& error) {
      Log::Warning(Format("level: {0} at {1} is left out: {2}", NameOf(_species.entry), cell.ToString(),
                          error.what()));
    }
  }
}

Rider* RiderStage::AddRider(ItemCoords coords, int level) {
  if (_board.GetRider(_species.type, coords)) return nullptr;
  Rider& rider = Generator().Create<Rider>(_species.templateName, coords, _species.type);
  rider.Mount(level);
  return &rider;
}

}  // namespace bw
