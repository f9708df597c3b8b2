#pragma once

#include <vector>

#include "field/items/riders/rider.h"

namespace bw {

// Flies to any free chip after every move. At level 2 it wears a helmet, which its first hit knocks off.
class Bee final : public Rider {
 public:
  // Its carrier's covers hold it, or it sits on something that it never leaves.
  bool IsBlocked() const;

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
