#pragma once

#include "field/items/base_item.h"
#include "level_data/crop_type.h"

namespace bw {

// A giant vegetable under several cells, of which its own is the top left one. The field harvests it with a
// plain hit once no bed covers it.
class Crop final : public BaseItem {
 public:
  void SetType(CropType cropType);
  CropType GetCropType() const { return _cropType; }
  std::vector<ItemCoords> GetCoords() const;
  // A bed lies on one of its cells.
  bool UnderBlockade() const;

  void RefreshGraphics() override;
  void Damage(TilesDestroyer& destroyer) override;
  void OnHitPlayed() override;

 private:
  CropType _cropType = CropType::Beet2x2;
  bool _inDamage = false;
};

}  // namespace bw
