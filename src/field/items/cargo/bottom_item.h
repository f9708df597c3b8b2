#pragma once

#include "field/items/cargo/root_pause.h"
#include "field/items/covered_item.h"

namespace bw {

// A jar or a garden tool to be brought down the field. The field collects it with a plain hit once it is bare
// and nothing holds it up; all other hits only peel its covers.
class BottomItem final : public CoveredItem {
 public:
  void RefreshGraphics() override;
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsNearItem(TilesDestroyer& destroyer) override;
  bool CanBeTargetForNet() const override { return false; }

 private:
  void Peel(unsigned cover) override;
  void Collect();

  RootPause _rootPause;
};

}  // namespace bw
