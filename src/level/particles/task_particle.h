#pragma once

#include "base/event.h"
#include "base/geometry.h"
#include "level_data/task_type.h"
#include "platform/picture.h"

namespace bw {

// How a flying picture is drawn at one moment. A scale of 1 is its size on the field.
struct ParticlePose {
  Vec2 position;
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
};

// A goal's picture on its way from a cell to the goal panel. The whole flight follows from how it began, so
// it takes the same time at any frame rate and costs nothing until it is drawn.
struct TaskParticleBase {
  TaskType Type = TaskType::None;
  PicturePtr picture;
  Vec2 start;
  Vec2 target;
  float scale = 1;
  Action Callback;
};

// Swings out and down, growing, then darts to its target.
struct TaskParticle : TaskParticleBase {
  float Duration() const;
  ParticlePose PoseAt(float age) const;
  Vec2 SwingAt(float age) const;

  float swingTime = 0;
};

// Flies straight.
struct TaskParticleRabbit : TaskParticleBase {
  float Duration() const;
  ParticlePose PoseAt(float age) const;
};

// Wriggles out of the ground, then shrinks on its way. It starts from the middle of the crop.
struct TaskParticleCrop : TaskParticleBase {
  float Duration() const;
  ParticlePose PoseAt(float age) const;
};

// Points that float up from a cell.
struct TaskParticlePoints {
  static constexpr int MAX_VALUE = 99999;

  float Duration() const { return 1; }
  ParticlePose PoseAt(float age) const;

  int value = 0;
  Vec2 start;
};

}  // namespace bw
