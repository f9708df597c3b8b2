#pragma once

#include <array>
#include <string>

#include "engine/render/visual.h"
#include "level/particles/task_particle.h"
#include "level/particles/task_particle_pool.h"
#include "level/particles/task_points_type.h"
#include "level_data/crop_type.h"

namespace bw {

struct ItemCoords;

// The layer over the level screen in which goal pictures fly to the goal panel and points float up. Targets
// are in world units. A callback runs when its particle lands, or at once when the pool has none to spare.
class TaskParticlesController : public Visual {
 public:
  // The picture of a goal, in the player's choice of chips; empty for none.
  static std::string GetSpriteName(TaskType type);

  // Makes room for `size` goal pictures and as many points, an eighth of that for rabbits and a quarter for
  // crops. Until then nothing flies. `scale` is the size of a field unit on this layer.
  void Init(int size, float scale);

  void EmmitParticle(ItemCoords coords, TaskType type, Vec2 target, Action callback, float scale = 1);
  void EmmitRabbitParticle(ItemCoords coords, TaskType type, Vec2 target, Action callback);
  void EmmitCropParticle(ItemCoords coords, Vec2 target, CropType cropType, Action callback);
  void EmmitPoints(int value, ItemCoords coords, TaskPointsType type);

  void Draw(Canvas& canvas) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec2 GetPostitionByItemCoords(ItemCoords coords) const;
  TaskParticleBase Aim(ItemCoords coords, TaskType type, Vec2 target, Action callback, float scale) const;
  void OnParticleMoveEnded(const TaskParticleBase& particle);
  void DrawPoints(Canvas& canvas, int value, const ParticlePose& pose) const;

  TaskParticlePool<TaskParticle> _plain;
  TaskParticlePool<TaskParticleRabbit> _rabbits;
  TaskParticlePool<TaskParticleCrop> _crops;
  TaskParticlePool<TaskParticlePoints> _points;
  float _scale = 1;
  std::array<PicturePtr, 10> _digits;
  double _nextTaskSound = 0;
};

}  // namespace bw
