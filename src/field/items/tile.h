#pragma once

#include "engine/routines/routine.h"

#include <optional>

#include "field/items/carrier_item.h"
#include "level_data/color_type.h"
#include "level_data/figure_type.h"

namespace bw {

// The coloured chip that the player swaps and matches. Its Type is its colour. Besides the covers it can be a
// supertile, hold a worm, tick as an explosive, or be a snail or a rabbit. Tiles come from the pool.
class Tile final : public CarrierItem {
 public:
  // Throws std::out_of_range for a value that is no colour.
  static ItemType ColorToTileType(ColorType color);
  static std::optional<ColorType> TileTypeToColor(ItemType itemType);
  // "red", as in the names of pictures; empty for a kind without a colour.
  static std::string_view ColorName(ItemType itemType);

  // A cocoon hides the kind until it opens.
  FigureType GetSuperType() const { return IsOnCocoon() ? FigureType::Simple : _superType; }
  bool IsSuperTile() const { return GetSuperType() != FigureType::Simple; }
  bool IsLongHorizontal() const { return GetSuperType() == FigureType::LongHorizontal; }
  bool IsLongVertical() const { return GetSuperType() == FigureType::LongVertical; }
  bool IsCross() const { return GetSuperType() == FigureType::Cross; }
  bool IsSuperLong() const { return GetSuperType() == FigureType::SuperLong; }
  bool IsLineOrCross() const { return IsSuperTile() && !IsSuperLong(); }
  void ChangeSuperType(FigureType type);
  // A SuperLong supertile loses its colour.
  void CommitSuperLong();

  // 1 is a worm, 2 a red bug.
  int GetUpperLayerLevel() const { return _upperLayerLevel; }
  bool IsHaveUpperLayer() const { return _upperLayerLevel > 0; }
  bool IsWithWorm() const { return _upperLayerLevel == 1; }
  bool IsWithRedBug() const { return _upperLayerLevel == 2; }
  void SetUpperLayerState(int level);

  bool IsExplosive() const { return _explosiveSteps > 0; }
  int GetExplosiveSteps() const { return _explosiveSteps; }
  void SetExplosiveState(int steps);
  void ClearExplosive();
  // True when the counter has run out.
  bool DecreaseExplosive();
  void IncreaseExplosive();

  bool IsTileSnail() const { return _isSnail; }
  void SetSnailState(bool enabled);
  void SnailMoveAnimation();
  bool IsTileRabbit() const { return _isRabbit; }
  void SetRabbitState(bool enabled);
  void RabbitJumpAnimation();
  void RefreshRabbitAnimation();

  // Uncovered, and nothing but a chip, though it may hold a red bug.
  bool IsSimpleTile() const { return IsSimpleExplosive() && !IsCreature() && !IsExplosive(); }
  // The same, but it may also be an explosive, a snail or a rabbit.
  bool IsSimpleExplosive() const { return !UnderBlockade() && !IsSuperTile() && !IsWithWorm(); }
  // A chip or supertile with nothing on it at all: what a breaker, a twister or a mole may take.
  bool IsEdible() const { return !UnderBlockade() && !IsHaveUpperLayer() && !IsExplosive() && !IsCreature(); }
  bool IsClearTile() const { return IsEdible() && !IsSuperTile(); }
  bool IsRabbitBlockerTile() const { return UnderBlockade(); }
  // Prizes go to uncovered tiles first (order 0), then under covers that show them (1), then under any (2).
  bool IsCanBeTargetForSuperFigurePrize(int order) const;
  bool CanBeTargetForSpread(const SpreadInfo& spreadInfo) const override;
  bool CanBeTargetForBee(const BeeInfo& beeInfo) const override;

  void RefreshGraphics() override;
  void Damage(TilesDestroyer& destroyer) override;
  void DamageAsCenter(TilesDestroyer& destroyer) override;
  void DamageAsNearItem(TilesDestroyer& destroyer) override;
  void OnHitPlayed() override { _canDamage = true; }
  bool IsCanDamageSubstrateField() const override { return !UnderBlockade(); }
  Tile* AsTile() override { return this; }

  // The counter has run out and the blast is pending.
  bool IsDelayedExplosive = false;
  // Off for a rabbit that runs away.
  bool rabbitTaskCounting = true;

 private:
  void ClearType() override;
  bool IsCreature() const { return _isSnail || _isRabbit; }

  void PlayHit(TilesDestroyer& destroyer, bool asCenter);
  void HitChip(bool asCenter);
  void FlashLines();
  void ReportDestruction();
  // The snail squeezes and stretches back, a step each frame.
  Routine SnailSquash();

  void RefreshChipGraphics();
  void RefreshSuperGraphics();
  void RefreshCreatureGraphics();
  void RefreshExplosiveGraphics();

  FigureType _superType = FigureType::Simple;
  int _upperLayerLevel = 0;
  int _explosiveSteps = -1;
  bool _isSnail = false;
  bool _isRabbit = false;
  // Hits that arrive while another one is being played only report.
  bool _canDamage = true;
  RoutineHandle _squash;
  Overlay _glow{"items/parts/super_glow"};
  Overlay _arrows{"items/parts/super_arrows"};
  Overlay _flower{"items/parts/super_long"};
  Overlay _worm{"items/parts/worm"};
  Overlay _counter{"items/parts/explosive_counter"};
  Overlay _snail{"items/parts/snail"};
  Overlay _rabbit{"items/parts/rabbit"};
};

}  // namespace bw
