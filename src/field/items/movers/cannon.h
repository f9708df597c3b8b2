#pragma once

#include "field/items/selectable_item.h"

namespace bw {

class Animator;
class Text;

// Fires a worm after every move, until its lives are gone. Hits that come together take one life.
class Cannon final : public SelectableItem {
 public:
  int GetLives() const { return _lives; }
  void SetLives(int lives);
  void PlayShot(ItemCoords target);

  bool IsCanSelect() const override { return false; }
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsNearItem(TilesDestroyer& destroyer) override { Damage(destroyer); }
  void OnHitPlayed() override { _canDamage = true; }

 private:
  void Bind(Binder& bind) override;
  void DecreaseLives();

  Ref<Animator> _animator;
  Ref<Node> _aim;
  Ref<Text> _livesText;
  float _restingAim = 0;
  int _lives = 0;
  bool _canDamage = true;
};

}  // namespace bw
