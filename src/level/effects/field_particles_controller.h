#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "field/item_coords.h"
#include "level/effects/light_type.h"

namespace bw {

class FieldShake;
class ParticleSystem;

// The effects that items set off at their cells. None of them changes the game.
class FieldParticlesController : public Component {
 public:
  // The effects have a unit of their own, this many to one of the field's.
  static constexpr float SCALE = 2.11f;
  static Vec2 PositionOf(ItemCoords coords);

  void EmmitBuubles(ItemCoords coords, Color color = {});
  void EmmitSpread(ItemCoords coords);
  // The counts are cells to the right, down, to the left and up.
  void EmmitLigtning(ItemCoords coords, LightType type, std::array<int, 4> countToSides);
  void EmmitRootsExplode(ItemCoords coords);
  // A streak from a SuperLong supertile to a chip that it takes.
  void EmitTrail(ItemCoords from, ItemCoords to);
  // A burst from any of the systems in level/field_effects, by its name.
  void Emit(std::string_view system, ItemCoords coords, int count, Color tint = {});
  // An explosive's blast. Calls back when the field has stopped shaking.
  void ShowEchinusEffect(ItemCoords coords, Action callback);

 private:
  void Bind(Binder& bind) override;

  void EmitFlash(ItemCoords coords, Color color);
  Routine Shake(Action callback);

  Ref<ParticleSystem> _bubbles;
  Ref<ParticleSystem> _explode;
  std::vector<Ref<ParticleSystem>> _spread;
  Ref<ParticleSystem> _lineEffect;
  Ref<ParticleSystem> _lineExpolde;
  Ref<ParticleSystem> _rootsExplode;
  Ref<ParticleSystem> _trail;
  Ref<FieldShake> _shakePoint;
};

}  // namespace bw
