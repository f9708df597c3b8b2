#pragma once

#include "field/items/covered_item.h"

namespace bw {

// A covered item that can also be wrapped in a cocoon and carry a locust or a bee: a tile or an acorn. The
// riders are items of their own, which the board lists; the carrier only knows that they are there.
class CarrierItem : public CoveredItem, public IBeeAvailable, public ILocustAvailable {
 public:
  bool IsCanDamageBackField() const override { return !UnderBlockade(); }

  // In a cocoon, Type reads TileRed.
  bool IsOnCocoon() const { return HasCover(Cover::Cocoon); }
  void SetCocoonState(bool on);
  void DamageCocoon();

  bool IsOnLocust() const final { return HasCover(Cover::Locust); }
  bool CanBeTargetForLocust() const final { return !UnderBlockade(); }
  bool CanLocustJumpAway() const final { return !HasCover(Cover::Lock | Cover::Net | Cover::Opaque); }
  void SetLocustState(bool enabled) final { SetRider(Cover::Locust, enabled); }

  bool IsOnBee() const final { return HasCover(Cover::Bee); }
  bool CanBeTargetForBee(const BeeInfo&) const override { return false; }
  bool CanBeeFlyAway() const final {
    return !HasCover(Cover::Block | Cover::Lock | Cover::Sand | Cover::Net | Cover::Cocoon);
  }
  void SetBeeState(bool enabled) final { SetRider(Cover::Bee, enabled); }

  IBeeAvailable* AsBeeAvailable() final { return this; }
  ILocustAvailable* AsLocustAvailable() final { return this; }

 protected:
  // Lets a locust, or else a bee, that is free to leave take the hit and make the report. False when there is
  // none.
  bool PassHitToRider(TilesDestroyer& destroyer);
  void Peel(unsigned cover) override;
  void ClearType() override;

 private:
  void SetRider(unsigned rider, bool on);

  ItemType _preserveCocoonType = ItemType::Hole;
  Overlay _cocoon{"items/covers/cocoon"};
};

}  // namespace bw
