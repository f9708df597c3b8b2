#pragma once

#include <vector>

#include <span>
#include "field/items/riders/rider.h"

namespace bw {

// Hops to a cell near by after every move, and falls to one hit. It is worth points and no goal.
class Locust final : public Rider {
 public:
  // The item's covers hold a locust, or it is nothing that one ever leaves.
  static bool IsBlockedBy(BaseItem* item);
  // The steps that a locust of its level can make.
  std::span<const ItemCoords> GetAllPossibleMoves() const;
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
