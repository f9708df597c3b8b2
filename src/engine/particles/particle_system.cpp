/*
 * Emits and draws particles without stepping them: each is stored as its starting state and birth
 * time, and its place, turn, size and alpha are worked out from its age when it is drawn. Bursts
 * and steady emission only record what is owed. Draw turns that into particles, drops the ended
 * ones and draws the rest. Bind has to fill the pictures and colours first, since launching picks
 * from both lists.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/services.h"

namespace bw {
namespace {

constexpr std::size_t MOST_PARTICLES = 2000;
// A system that is never drawn still has to forget, but need not look at every emission.
constexpr std::size_t EMISSIONS_BETWEEN_SWEEPS = 64;

float Middle(Vec2 range) {
  return (range.x + range.y) / 2;
}

}  // namespace

void ParticleSystem::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::vector<std::string> names(1);
  bind.Read(names[0], "picture");
  if (names[0].empty()) names.clear();
  bind.Read(names, "pictures");
  for (const std::string& name : names) _pictures.push_back(BindPicture(bind, name));
  if (_pictures.empty() || !_pictures[0]) bind.Fail("particles need a \"picture\"");

  std::vector<std::string> colors;
  bind.Read(colors, "colors");
  for (const std::string& text : colors) {
    const std::optional<Color> parsed = Color::Parse(text);
    if (!parsed) bind.Fail("\"" + text + "\" is not a colour");
    _colors.push_back(*parsed);
  }
  if (_colors.empty()) _colors.emplace_back();

  // The size is a width, the same at both ends of the range, so without "size" scattered particles
  // start as wide as the first picture, whichever picture they get.
  _size = {_pictures[0]->size.x, _pictures[0]->size.x};
  bind.Read(_size, "size");
  bind.Read(_lifetime, "lifetime");
  bind.Read(_speed, "speed");
  bind.Read(_rotation, "rotation");
  bind.Read(_spin, "spin");
  bind.Read(_direction, "direction");
  bind.Read(_spread, "spread");
  bind.Read(_radius, "radius");
  bind.Read(_area, "area");
  bind.Read(_gravity, "gravity");
  bind.Read(_drag, "drag");
  bind.Read(_sizeOverLife, "sizeOverLife");
  bind.Read(_alphaOverLife, "alphaOverLife");
  bind.Read(_rate, "rate");
  bind.Read(_burst, "burst");
  bind.Read(_playOnEnable, "playOnEnable");
  bind.Read(_faceMotion, "faceMotion");
  bind.Read(_additive, "additive");
  _random = Random(CosmeticRandom().Next());
}

void ParticleSystem::OnEnable() {
  if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  _nextEmission = _emissionEnd = 0;
  _flights.clear();
  _bursts.clear();
}

ParticleSystem::Particle ParticleSystem::Defaults() const {
  return {.size = Middle(_size), .lifetime = Middle(_lifetime), .color = _colors.at(0)};
}

float ParticleSystem::StartSpeed() const {
  return Middle(_speed);
}

void ParticleSystem::Emit(const Particle& particle) {
  if (_flights.size() % EMISSIONS_BETWEEN_SWEEPS == 0) ForgetEnded(Time::SinceStart());
  Launch(particle, Time::SinceStart());
}

void ParticleSystem::Emit(int count, Vec2 position, Color tint) {
  if (_bursts.size() % EMISSIONS_BETWEEN_SWEEPS == 0) ForgetEnded(Time::SinceStart());
  _bursts.push_back({count, position, tint, Time::SinceStart()});
}

void ParticleSystem::Play() {
  if (_burst > 0) Emit(_burst);
  _nextEmission = Time::SinceStart();
  _emissionEnd = std::numeric_limits<double>::infinity();
}

void ParticleSystem::Stop() {
  // Taking the smaller time keeps an earlier stop. Emission due before the end is still made at
  // the next draw, unless its particles would be over by then.
  _emissionEnd = std::min(_emissionEnd, Time::SinceStart());
}

void ParticleSystem::Launch(const Particle& particle, double born) {
  // Particles beyond the cap are dropped silently. The stored picture pointer is borrowed, so
  // _pictures must keep its entries while flights exist.
  if (_flights.size() >= MOST_PARTICLES) return;
  const PicturePtr& picture = _pictures.at(_random.Range(0, static_cast<int>(_pictures.size())));
  _flights.push_back({particle, born, Pick(_spin), picture.get()});
}

void ParticleSystem::Scatter(Vec2 position, Color tint, double born) {
  const Vec2 way = Vec2{1, 0}.Rotated(_direction + _spread * Pick({-0.5f, 0.5f}));
  // The square root spreads particles evenly over the disc: a pick of 0.25 lands at half the
  // radius, which encloses a quarter of the area. The offset shares its direction with the
  // velocity, so particles fly outwards.
  const Vec2 offset =
      way * (_radius * std::sqrt(Pick({0, 1}))) + _area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  Launch({.position = position + offset,
          .velocity = way * Pick(_speed),
          .rotation = Pick(_rotation),
          .size = Pick(_size),
          .lifetime = Pick(_lifetime),
          .color = tint * _colors.at(_random.Range(0, static_cast<int>(_colors.size())))},
         born);
}

// Makes the particles that have come due since the last frame that was drawn.
void ParticleSystem::CatchUp(double now) {
  for (const Burst& burst : _bursts) {
    for (int i = 0; i < burst.count; ++i) Scatter(burst.position, burst.tint, burst.born);
  }
  _bursts.clear();
  if (_rate <= 0) return;
  // Skips emissions whose particles would already have ended: at 5 a second with a longest
  // lifetime of 2, a gap of 10 seconds makes about 10 particles, not 50.
  _nextEmission = std::max(_nextEmission, now - _lifetime.y);
  // Each particle is born when it was due: from 10.0 at 4 a second, a draw at 10.6 makes births at
  // 10.0, 10.25 and 10.5 and leaves 10.75 for later.
  for (; _nextEmission < std::min(now, _emissionEnd); _nextEmission += 1.0 / _rate)
    Scatter({}, {}, _nextEmission);
}

void ParticleSystem::ForgetEnded(double now) {
  std::erase_if(_flights, [now](const Flight& flight) { return now - flight.born >= flight.start.lifetime; });
  std::erase_if(_bursts, [&](const Burst& burst) { return now - burst.born >= _lifetime.y; });
}

void ParticleSystem::Draw(Canvas& canvas) {
  const double now = Time::SinceStart();
  CatchUp(now);
  // Has to follow the catching up, as a late draw can create particles that are already over. What
  // remains is younger than its lifetime, so DrawFlight never divides by a lifetime of zero.
  ForgetEnded(now);
  for (const Flight& flight : _flights) DrawFlight(canvas, flight, static_cast<float>(now - flight.born));
}

void ParticleSystem::DrawFlight(Canvas& canvas, const Flight& flight, float age) const {
  const Particle& start = flight.start;
  const float life = age / start.lifetime;
  const float speedLeft = std::exp(-_drag * age);
  // The integral of the decaying speed: drag 2 at age 0.5 leaves 0.37 of the speed and a travel of
  // 0.32, against 0.5 without drag. At zero drag the formula would divide by zero, so the age
  // stands in. Drag does not slow the fall from gravity.
  const float travel = _drag > 0 ? (1 - speedLeft) / _drag : age;
  const Vec2 position = start.position + start.velocity * travel - Vec2{0, _gravity * age * age / 2};

  float rotation = start.rotation + flight.spin * age;
  if (_faceMotion) {
    const Vec2 velocity = start.velocity * speedLeft - Vec2{0, _gravity * age};
    rotation += std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float>;
  }
  const Vec2 natural = flight.picture->size;
  const float zoom = start.size / natural.x * (_sizeOverLife.IsEmpty() ? 1 : _sizeOverLife.Evaluate(life));
  // Half of a scaled picture unit, so that across and up reach from the centre to the edges: size
  // 50 with a 100 by 40 picture and no size curve gives 25 and 10.
  const Vec2 right = Vec2{zoom / 2, 0}.Rotated(rotation);
  const Vec2 across = right * natural.x;
  const Vec2 up = Vec2{-right.y, right.x} * natural.y;
  const std::array<CanvasVertex, 4> corners{{{position - across - up, {0, 0}, {}},
                                             {position + across - up, {1, 0}, {}},
                                             {position + across + up, {1, 1}, {}},
                                             {position - across + up, {0, 1}, {}}}};

  Color tint = start.color * color;
  tint.a *= _alphaOverLife.IsEmpty() ? 1 : Clamp01(_alphaOverLife.Evaluate(life));
  // One fineness for the whole system keeps its particles in one batch and on one texture.
  canvas.DrawFan(
      {.picture = flight.picture, .color = tint, .zoom = Middle(_size) / natural.x, .additive = _additive},
      corners);
}

}  // namespace bw
