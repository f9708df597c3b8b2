#pragma once

#include "field/items/selectable_item.h"

namespace bw {

// What can lie over an item and hold it in its cell. Combine them with |.
namespace Cover {
enum : unsigned {
  Block = 1 << 0,  // A crate.
  Lock = 1 << 1,
  Sand = 1 << 2,
  Net = 1 << 3,
  Root = 1 << 4,
  Cocoon = 1 << 5,
  Locust = 1 << 6,
  Bee = 1 << 7,

  Opaque = Block | Sand | Root | Cocoon,
  Transparent = Lock | Net | Locust | Bee,
  Any = Opaque | Transparent,
};
}  // namespace Cover

// An item that can lie under a crate, a lock, sand, a net or a quarter of a root: the state, pictures, sounds
// and effects of those covers. Each kind of item decides in which order its hits peel them.
class CoveredItem : public SelectableItem, public ISpreadable, public INetInteractable {
 public:
  bool HasCover(unsigned covers) const { return (_covers & covers) != 0; }
  bool UnderBlockade() const { return HasCover(Cover::Any); }
  bool IsUnderTransparentBlock() const { return HasCover(Cover::Transparent); }
  bool IsUnderOpaqueBlock() const { return HasCover(Cover::Opaque); }

  bool IsCanSelect() const override;
  bool CanFall() const override { return !UnderBlockade(); }

  bool IsInUpperBlock() const { return HasCover(Cover::Block); }
  int GetUpperBlockState() const { return _upperBlockLevel; }
  void SetUpperBlockState(int level);
  void DecreaseUpperBlockState();

  bool IsUpperLocked() const { return HasCover(Cover::Lock); }
  int GetUpperLockState() const { return _upperLockLevel; }
  void SetUpperLockState(int level);
  void DamageUpperLock();

  // The type is the quarter: 1 top left, 2 top right, 3 bottom left, 4 bottom right; 0 takes the root away.
  void SetRootType(int type);
  int GetRootType() const { return _rootType; }
  int GetRootLevel() const { return _rootLevel; }
  bool IsOnRoot() const { return HasCover(Cover::Root); }
  bool IsRootFullDamaged() const { return IsOnRoot() && _rootLevel == 0; }
  void DecreaseRootLevel();

  bool IsOnSpread() const final { return HasCover(Cover::Sand); }
  bool CanBeTargetForSpread(const SpreadInfo&) const override { return false; }
  void SetSpreadState(bool enabled) final;

  bool IsOnNet() const final { return HasCover(Cover::Net); }
  bool CanBeTargetForNet() const override { return !HasCover(Cover::Net | Cover::Lock | Cover::Opaque); }
  bool CanBeSourceForNet() const final { return IsOnNet() && !HasCover(Cover::Lock | Cover::Opaque); }
  void SetNetState(bool enabled, bool animated) final;

  CoveredItem* AsCovered() final { return this; }
  ISpreadable* AsSpreadable() final { return this; }
  INetInteractable* AsNetInteractable() final { return this; }

 protected:
  // Plays one hit on the first of these covers that the item has, with its sound and effect, and answers that
  // cover; 0 when it has none of them. Riders are not peeled: see CarrierItem::PassHitToRider.
  unsigned PeelFirst(std::initializer_list<unsigned> covers);
  virtual void Peel(unsigned cover);
  // Also hides the body under a crate, a root or a cocoon.
  void SetCover(unsigned cover, bool on);
  void ClearType() override;

 private:
  void ShowGrade(Overlay& overlay, std::string_view prefix, int level, int highest);
  void ShowRootLevel();

  unsigned _covers = 0;
  int _upperBlockLevel = 0;
  int _upperLockLevel = 0;
  int _rootType = 0;
  int _rootLevel = 0;
  Overlay _crate{"items/covers/crate"};
  Overlay _lock{"items/covers/lock"};
  Overlay _sand{"items/covers/sand"};
  Overlay _net{"items/covers/net"};
  Overlay _root{"items/covers/root"};
};

}  // namespace bw
