#pragma once

#include "engine/widgets/graphic.h"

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
  // Starts and stops the steady emission at "rate" particles a second.
  void Play();
  void Stop();

  void Draw(Canvas& canvas) override;
};

}  // namespace bw
