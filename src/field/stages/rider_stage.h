#pragma once

#include <string_view>

#include "field/stages/field_stage.h"
#include "level_data/item_data_type.h"
#include "level_data/item_type.h"

namespace bw {

class Rider;

// What the locusts' and the bees' stages have in common: putting their riders on the field.
class RiderStage : public FieldStage {
 protected:
  struct Species {
    ItemDataType entry;
    ItemType type;
    std::string_view templateName;
  };

  RiderStage(FieldController& field, Species species) : FieldStage(field), _species(species) {}

  void AddLevelRiders();
  // Null when the cell has one already.
  Rider* AddRider(ItemCoords coords, int level);

 private:
  Species _species;
};

}  // namespace bw
