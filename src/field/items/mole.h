#pragma once

#include "field/items/selectable_item.h"

namespace bw {

class Animator;
struct MoleInfo;

// Takes a chip's place for one move. Any hit counts it and sends it below, where it waits, off the board, to
// come up again.
class Mole final : public SelectableItem {
 public:
  // Whether a mole may come up in this tile's place.
  static bool CanDestroy(const Tile& tile, const MoleInfo& moleInfo);

  bool IsVisible() const { return _isVisible; }
  // Joins the board in that cell, in place of whatever stood there.
  void InitMole(ItemCoords cell);
  // Ends with the mole off the board.
  Routine StartDestroyAnim();

  bool IsCanSelect() const override { return false; }
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsCenter(TilesDestroyer& destroyer) override { Damage(destroyer); }
  void DamageAsNearItem(TilesDestroyer& destroyer) override { Damage(destroyer); }

 private:
  void Bind(Binder& bind) override;
  void DestroyMole();

  Ref<Animator> _anim;
  bool _isVisible = true;
};

}  // namespace bw
