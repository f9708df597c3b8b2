#pragma once

#include <vector>

#include "field/items/riders/rider.h"

namespace bw {

// Flies to any free chip after every move. At level 2 it wears a helmet, which its first hit knocks off.
class Bee final : public Rider {
 public:
  // The item's covers hold a bee, or it is nothing that one ever leaves.
  static bool IsBlockedBy(BaseItem* item);
  // The item takes a bee and lies on no lair. The flights themselves pay no heed to lairs.
  static bool CanStepOn(BaseItem& item, const BaseItem* backItem, const BeeInfo& beeInfo);

  void RefreshGraphics() override;
  void Damage(TilesDestroyer& destroyer) override;

  // It has yet to make its first flight.
  bool justFromHive = false;

 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;
  void MarkCarrier(BaseItem& carrier, bool on) const override;

  std::vector<Ref<Image>> _parts;
};

}  // namespace bw
