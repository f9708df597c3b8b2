#pragma once

#include "field/items/cargo/root_pause.h"
#include "field/items/carrier_item.h"

namespace bw {

class Animator;

// Falls and swaps like a chip, but never matches. Each hit peels one cover, and a bare one can be broken.
class AcornBase : public CarrierItem {
 public:
  void Damage(TilesDestroyer& destroyer) final { DamageActions(destroyer, true); }
  void DamageAsCenter(TilesDestroyer& destroyer) final { DamageActions(destroyer, false); }
  void DamageAsNearItem(TilesDestroyer& destroyer) final { DamageActions(destroyer, false); }

 private:
  virtual bool NeedsDirectHit() const = 0;
  virtual void ReportBroken() = 0;

  void Bind(Binder& bind) final;
  void DamageActions(TilesDestroyer& destroyer, bool direct);
  void HitBare(TilesDestroyer& destroyer, bool direct);
  // The break has played out: the goal counts, the item goes, and only then is the hit reported.
  void OnHideAnimEnds(TilesDestroyer& destroyer);

  Ref<Animator> _anim;
  RootPause _rootPause;
  bool _hitDetected = false;
};

// The boulder, which only a supertile's line or a booster breaks.
class Acorn final : public AcornBase {
 private:
  bool NeedsDirectHit() const override { return true; }
  void ReportBroken() override;
};

// The acorn, which a match beside it breaks too.
class Acorn2 final : public AcornBase {
 public:
  bool IsCanDamageSubstrateField() const override { return false; }

 private:
  bool NeedsDirectHit() const override { return false; }
  void ReportBroken() override;
};

}  // namespace bw
