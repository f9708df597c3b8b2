#pragma once

#include "field/items/moving_item.h"

namespace bw {

class Animator;

// A locust or a bee: sits on an item of the main layer, holds it in place and takes its next hit. The board
// lists it, and the item under it carries a flag.
class Rider : public MovingItem {
 public:
  // Joins the board on its cell.
  void Mount(int level);
  // Changes carriers at once, and plans its own move.
  void HopTo(ItemCoords cell);
  int GetLevel() const { return _level; }

  void DamageAsCenter(TilesDestroyer& destroyer) final { Damage(destroyer); }

 protected:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;

  // Sets or clears the flag, if the item can carry one.
  virtual void MarkCarrier(BaseItem& carrier, bool on) const = 0;
  BaseItem* Carrier() const;
  // Leaves the board at once, and the screen after a last tumble.
  void Perish();
  bool IsHopping() const { return HopProgress() < 1; }
  Vec2 HopOrigin() const { return _hopOrigin; }

  int _level = 1;
  Ref<Animator> _animator;

 private:
  void MarkOwnCarrier(bool on) const;
  float HopProgress() const;

  // A move is over too soon for the eye to follow, so the body takes its own time over an arc.
  float _hopSeconds = 1;
  float _hopHeight = 0;
  Vec2 _hopOrigin;
  double _hopEnd = 0;
};

}  // namespace bw
