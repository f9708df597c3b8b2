/*
 * Turns cells of the field into particles: PositionOf converts the place, ParticleAt starts from a
 * system's defaults, and the public methods set velocity, colour or lifetime before emitting.
 * Random values come from CosmeticRandom rather than the rules' generator, so effects don't
 * disturb the game's draws. Only the blast reports back, through the Shake routine.
 */
#include "level/effects/field_particles_controller.h"

#include "base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/services.h"
#include "field/items/base_item.h"
#include "level/effects/field_shake.h"

namespace bw {
namespace {

constexpr Vec2 UP_LEFT{-0.5f, 0.5f};
constexpr Vec2 UP_RIGHT{0.5f, 0.5f};

ParticleSystem::Particle ParticleAt(const ParticleSystem& system, ItemCoords coords, Vec2 velocity = {}) {
  ParticleSystem::Particle particle = system.Defaults();
  particle.position = FieldParticlesController::PositionOf(coords);
  particle.velocity = velocity;
  return particle;
}

void Throw(ParticleSystem& system, ItemCoords coords, Vec2 velocity = {}) {
  system.Emit(ParticleAt(system, coords, velocity));
}

// A coloured streak around a white-hot core.
void EmitComet(ParticleSystem& system, ParticleSystem::Particle comet) {
  system.Emit(comet);
  // The core sits a little ahead and stays within the streak: at size 100 it is 62 wide and 14
  // forward, so its front reaches 45 of the streak's 50.
  comet.position += comet.velocity.Normalized() * (comet.size * 0.14f);
  comet.size *= 0.62f;
  comet.color = {};
  system.Emit(comet);
}

}  // namespace

Vec2 FieldParticlesController::PositionOf(ItemCoords coords) {
  return BaseItem::GetLocalPosition(coords) * SCALE;
}

void FieldParticlesController::Bind(Binder& bind) {
  // Undoes the factor in PositionOf: a cell at x = 100 is emitted at 211 and drawn at 100 again.
  GetNode().SetScale(1 / SCALE);
  bind.Child(_bubbles, "Bubbles");
  bind.Child(_explode, "Explode");
  bind.Children(_spread, "Spread");
  bind.Child(_lineEffect, "LineEffect");
  bind.Child(_lineExpolde, "LineExpolde");
  bind.Child(_rootsExplode, "RootsExplode");
  bind.Child(_trail, "Trail");
  // Unlike the systems, this node isn't looked up as a child of the effects.
  bind.Anywhere(_shakePoint, "ShakePoint");
}

// An unknown name is logged and skipped, so a misspelt effect doesn't stop the game.
void FieldParticlesController::Emit(std::string_view system, ItemCoords coords, int count, Color tint) {
  const Node* node = GetNode().Find(system);
  if (!node) return Log::Error("the field has no effect named " + std::string(system));
  node->RequireComponent<ParticleSystem>().Emit(count, PositionOf(coords), tint);
}

void FieldParticlesController::EmitFlash(ItemCoords coords, Color color) {
  ParticleSystem::Particle flash = ParticleAt(*_explode, coords);
  flash.color = color;
  flash.rotation = CosmeticRandom().Range(0.0f, 369.0f);
  _explode->Emit(flash);
}

void FieldParticlesController::EmmitBuubles(ItemCoords coords, Color color) {
  EmitFlash(coords, color);
  _bubbles->Emit(10, PositionOf(coords), color);
}

void FieldParticlesController::EmmitSpread(ItemCoords coords) {
  // One piece for each diagonal, the one to the upper left being the fastest. UP_RIGHT * 70 gives
  // a velocity of (35, 35).
  const std::array velocities{UP_LEFT * CosmeticRandom().Range(90.0f, 120.0f), UP_RIGHT * 70, -UP_LEFT * 60,
                              -UP_RIGHT * 60};
  // Each piece has a system of its own, so "Spread" needs at least four; at() throws otherwise.
  for (std::size_t n = 0; n < velocities.size(); ++n) Throw(*_spread.at(n), coords, velocities[n]);
  Emit("Grains", coords, 12);
}

void FieldParticlesController::EmmitLigtning(ItemCoords coords, LightType type,
                                             std::array<int, 4> countToSides) {
  constexpr float SECONDS_A_CELL = 0.075f;
  // In the order of countToSides, with y pointing up.
  constexpr std::array<Vec2, 4> SIDES{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
  for (std::size_t side = 0; side < SIDES.size(); ++side) {
    const LightType line = SIDES[side].y == 0 ? LightType::Horizontal : LightType::Vertical;
    // With Horizontal and counts {3, 2, 0, 4} only the streak to the right is sent: down and up
    // fail on the direction, left on its zero. The Six and Eight types match no side and get just
    // the burst at the centre.
    if ((type != line && type != LightType::Cross) || countToSides[side] <= 0) continue;
    ParticleSystem::Particle flash =
        ParticleAt(*_lineEffect, coords, SIDES[side] * _lineEffect->StartSpeed());
    // The speed is fixed, so the lifetime sets the reach: 3 cells give 0.225 seconds.
    // SECONDS_A_CELL and the system's start speed have to be changed together.
    flash.lifetime = static_cast<float>(countToSides[side]) * SECONDS_A_CELL;
    EmitComet(*_lineEffect, flash);
  }
  Throw(*_lineExpolde, coords);
}

void FieldParticlesController::EmitTrail(ItemCoords from, ItemCoords to) {
  const Vec2 way = PositionOf(to) - PositionOf(from);
  // Dividing by the lifetime makes the streak arrive just as it expires, whatever the distance.
  EmitComet(*_trail, ParticleAt(*_trail, from, way / _trail->Defaults().lifetime));
}

void FieldParticlesController::EmmitRootsExplode(ItemCoords coords) {
  Throw(*_rootsExplode, coords, UP_RIGHT * 70);
  Throw(*_rootsExplode, coords, UP_LEFT * 70);
  Emit("Splinters", coords, 4);
}

void FieldParticlesController::ShowEchinusEffect(ItemCoords coords, Action callback) {
  EmitFlash(coords, {});
  EmitFlash(coords, {});
  _bubbles->Emit(50, PositionOf(coords));
  Throw(*_lineExpolde, coords);
  Emit("Blast", coords, 26);
  StartRoutine(Shake(std::move(callback)));
}

// The callback is taken by value, so that it lives in the routine until the shake is over.
Routine FieldParticlesController::Shake(Action callback) {
  co_await _shakePoint->Shake();
  CallOnce(callback);
}

}  // namespace bw
