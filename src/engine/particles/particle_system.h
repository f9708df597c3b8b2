#pragma once

#include <vector>

#include "base/random.h"
#include "engine/tween/curve.h"
#include "engine/widgets/graphic.h"
#include "platform/picture.h"

namespace bw {

// Short-lived pictures that fly about in their node's space. They are cosmetic: they cost next to nothing
// until they are drawn, and draw only on the cosmetic generator.
class ParticleSystem : public Graphic {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation = 0;
    float size = 0;
    float lifetime = 0;
    Color color;
  };

  // One particle at rest at the origin, with the system's start size, lifetime and colour.
  Particle Defaults() const;
  float StartSpeed() const;

  void Emit(const Particle& particle);
  // A burst, spread as the template says.
  void Emit(int count, Vec2 position = {}, Color tint = {});
  // Starts and stops the steady emission at "rate" particles a second. Starting also emits the "burst".
  void Play();
  void Stop();

  void Draw(Canvas& canvas) override;

 private:
  // A particle's whole flight follows from how it began, so nothing has to be stepped.
  struct Flight {
    Particle start;
    double born = 0;
    float spin = 0;
    const Picture* picture = nullptr;
  };
  // A burst that has not been drawn yet, and so has not been turned into particles.
  struct Burst {
    int count = 0;
    Vec2 position;
    Color tint;
    double born = 0;
  };

  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
  void Launch(const Particle& particle, double born);
  void Scatter(Vec2 position, Color tint, double born);
  void CatchUp(double now);
  void ForgetEnded(double now);
  void DrawFlight(Canvas& canvas, const Flight& flight, float age) const;

  std::vector<PicturePtr> _pictures;
  std::vector<Color> _colors;
  // Each of these is a range, from x to y.
  Vec2 _size;
  Vec2 _lifetime{1, 1};
  Vec2 _speed;
  Vec2 _rotation;
  Vec2 _spin;
  float _direction = 90;
  float _spread = 360;
  float _radius = 0;
  Vec2 _area;
  float _gravity = 0;
  float _drag = 0;
  Curve _sizeOverLife;
  Curve _alphaOverLife{{{0.6f, 1, 0}, {1, 0, 0}}};
  float _rate = 0;
  int _burst = 0;
  bool _playOnEnable = true;
  bool _faceMotion = false;
  bool _additive = false;

  Random _random;
  std::vector<Flight> _flights;
  std::vector<Burst> _bursts;
  // The steady emission owes particles from the first time up to the second.
  double _nextEmission = 0;
  double _emissionEnd = 0;
};

}  // namespace bw
