#pragma once

#include <vector>

#include "field/items/riders/rider.h"

namespace bw {

// Hops to a cell near by after every move, and falls to one hit. It is worth points and no goal.
class Locust final : public Rider {
 public:
  // Where it may hop now: nowhere while its carrier's covers hold it.
  std::vector<ItemCoords> FindLandingCells() const;

  void RefreshGraphics() override;
  void Damage(TilesDestroyer& destroyer) override;

 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;
  void MarkCarrier(BaseItem& carrier, bool on) const override;

  bool CanStepOn(ItemCoords cell) const;

  Ref<Image> _leap;
};

}  // namespace bw
