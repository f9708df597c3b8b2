#pragma once

#include "engine/input/pointer.h"
#include "field/items/base_item.h"

namespace bw {

class Animator;
class CabbageButterfly;

// A butterfly's seat. It never falls; a hit on it takes a life of the butterfly and startles it.
class Cabbage final : public BaseItem, public PointerHandler {
 public:
  void SetOrder(int number) { _orderNumber = number; }
  int GetOrderNumber() const { return _orderNumber; }

  void SetButterfly(CabbageButterfly& butterfly);
  void TakeOFFButterfly() { _butterfly = nullptr; }
  CabbageButterfly* GetButterfly() const { return _butterfly.Get(); }
  bool ContainsButterfly() const { return GetButterfly() != nullptr; }
  bool IsCanSelectByBonus() const { return ContainsButterfly(); }

  // Hit since the butterflies' last turn.
  bool WasDamaged() const { return _wasDamaged; }
  void ResetHitStatus() { _wasDamaged = false; }

  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsCenter(TilesDestroyer& destroyer) override { Damage(destroyer); }
  void DamageAsNearItem(TilesDestroyer& destroyer) override;
  void Selfdestroy();

 private:
  void Bind(Binder& bind) override;
  void OnPointerDown(const PointerEvent& event) override;

  bool IsBoosterTarget() const;
  void TakeHit(TilesDestroyer& destroyer, bool startles);
  void DamageButterfly();

  Ref<Animator> _animator;
  Ref<CabbageButterfly> _butterfly;
  int _orderNumber = 0;
  bool _wasDamaged = false;
};

}  // namespace bw
