#pragma once

#include "field/items/base_item.h"

namespace bw {

// A cannon's shot. It flies straight to its chip, settles on it as a worm, and goes back to the cannons'
// pool.
class WormFly final : public BaseItem {
 public:
  void SetTarget(Tile& target);
  bool IsFlying() const { return static_cast<bool>(_target); }

 private:
  void OnUpdate() override;
  void Finish();
  void IncreaseWormsTask() const;

  Ref<Tile> _target;
};

}  // namespace bw
