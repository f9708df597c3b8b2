#pragma once

#include "field/items/selectable_item.h"

namespace bw {

class Animator;

// The first hit stuns it and the second chases it off, unless it has been left alone for a whole move between
// the two.
class Crow final : public SelectableItem {
 public:
  bool IsStunned() const { return _lives == 1; }
  // At the end of every move.
  void RecoverCrow();

  bool IsCanSelect() const override { return false; }
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsCenter(TilesDestroyer& destroyer) override { Damage(destroyer); }
  void DamageAsNearItem(TilesDestroyer& destroyer) override { Damage(destroyer); }

 private:
  static constexpr int LIVES = 2;

  void Bind(Binder& bind) override;
  void HitCrow();

  Ref<Animator> _animator;
  int _lives = LIVES;
  bool _crowGetHitThisTurn = false;
};

}  // namespace bw
