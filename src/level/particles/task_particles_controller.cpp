/*
 * Launches, lands and draws the pictures that fly from the field to the goal panel, and the points
 * that float up from cells. Each Emmit method converts positions to this node's local space and
 * puts a flight into the pool of its kind. Draw works out poses from the flights' ages, while
 * OnUpdate releases those whose time is up and runs the callbacks of goal pictures. Init sets the
 * room in each pool and the layer's scale, so it has to come before launches that should be seen.
 */
#include "level/particles/task_particles_controller.h"

#include <algorithm>

#include "app/sound/sound_manager.h"
#include "base/text.h"
#include "engine/render/canvas.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/services.h"
#include "field/field_controller.h"
#include "progress/game_constants.h"
#include "progress/user_data_holder.h"

namespace bw {

namespace {

constexpr double TASK_SOUND_INTERVAL = 0.1;
constexpr float RABBIT_SCALE = 0.7f;
constexpr float DIGIT_SCALE = 0.85f;
constexpr float DIGIT_ADVANCE = 20;

// By TaskType.
constexpr std::string_view GOAL_PICTURES[] = {"",
                                              "taskFishAny",
                                              "tile_red",
                                              "tile_green",
                                              "tile_blue",
                                              "tile_yellow",
                                              "tile_purple",
                                              "tile_orange",
                                              "tile_white",
                                              "task_worm",
                                              "task_stone",
                                              "task_bank",
                                              "task_mole",
                                              "task_root",
                                              "task_manure",
                                              "task_bailer",
                                              "task_glove",
                                              "task_hose",
                                              "task_worm_2",
                                              "task_cabbage_butterfly",
                                              "task_crow",
                                              "task_bee",
                                              "task_rock",
                                              "task_acorn",
                                              "task_crop",
                                              "snail_task",
                                              "snail_red",
                                              "snail_green",
                                              "snail_blue",
                                              "snail_yellow",
                                              "snail_purple",
                                              "snail_orange",
                                              "snail_white",
                                              "task_rabbit_all",
                                              "task_rabbit_red",
                                              "task_rabbit_green",
                                              "task_rabbit_blue",
                                              "task_rabbit_yellow",
                                              "task_rabbit_purple",
                                              "task_rabbit_orange",
                                              "task_rabbit_white"};

// By CropType.
constexpr std::string_view CROP_PICTURES[] = {"Crop_Beet2x2", "Crop_Carrot3x2", "Crop_Carrot2x3"};

// `unit` is the size of a field unit on the layer.
void DrawPicture(Canvas& canvas, const Picture& picture, const ParticlePose& pose, float unit) {
  const Vec2 half = picture.size * (0.5f * unit * pose.scale);
  const auto corner = [&](float u, float v) {
    // v grows with y: (0, 0) gives the corner at minus half on both axes, (1, 1) the one at plus
    // half.
    const Vec2 offset = half * Vec2{2 * u - 1, 2 * v - 1};
    return CanvasVertex{pose.position + offset.Rotated(pose.rotation), {u, v}, {}};
  };
  // A fan needs the corners in order around the edge.
  const CanvasVertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
  canvas.DrawFan({&picture, Color().WithAlpha(pose.alpha), unit}, corners);
}

template <class Flight>
ParticlePose PoseNow(const Flight& flight) {
  // Subtracting as doubles before narrowing keeps the age precise when the clock has run for long.
  return flight.particle.PoseAt(static_cast<float>(Time::SinceStart() - flight.born));
}

template <class Particle>
void DrawAll(Canvas& canvas, const TaskParticlePool<Particle>& pool, float unit) {
  for (const auto& flight : pool.Flights()) {
    // A missing picture is skipped only in drawing; its flight still lands and runs its callback.
    if (flight.particle.picture) DrawPicture(canvas, *flight.particle.picture, PoseNow(flight), unit);
  }
}

template <class Particle>
void Launch(TaskParticlePool<Particle>& pool, Particle particle) {
  // A picture that finds no room lands at once: skipping its callback would leave the panel showing a count
  // that is no longer true until another picture of that goal happens to land.
  if (pool.IsExhausted()) return particle.Callback();
  pool.Launch(std::move(particle), Time::SinceStart());
}

}  // namespace

std::string TaskParticlesController::GetSpriteName(TaskType type) {
  const auto index = static_cast<size_t>(type);
  // The cast turns a negative value into a huge index, so this one test covers both ends.
  if (index >= std::size(GOAL_PICTURES)) return {};
  const bool isChip = type >= TaskType::TileRed && type <= TaskType::TileWhite;
  const bool hasEyes = isChip && UserDataHolder::Options().TileType == TileTypeOption::WithEyes;
  // With eyes, tile_red becomes task_tile_red; goals that are not chips keep the table's name.
  return std::string(hasEyes ? "task_" : "").append(GOAL_PICTURES[index]);
}

void TaskParticlesController::OnCreate() {
  for (size_t digit = 0; digit < _digits.size(); ++digit) {
    // Stored by value, so that DrawPoints can index by digit without a lookup in each frame.
    _digits[digit] = GetResources().FindPicture(ToText(digit));
  }
}

void TaskParticlesController::Init(int size, float scale) {
  // A negative size counts as zero. A size of 30 gives room for 30 plain pictures, 30 points, 3
  // rabbits and 7 crops; below 8 there is no room for a rabbit, so each one lands at once.
  const auto room = static_cast<size_t>(std::max(size, 0));
  // New pools start empty, so flights still in the air are dropped together with their callbacks.
  _plain = TaskParticlePool<TaskParticle>(room);
  _points = TaskParticlePool<TaskParticlePoints>(room);
  _rabbits = TaskParticlePool<TaskParticleRabbit>(room / 8);
  _crops = TaskParticlePool<TaskParticleCrop>(room / 4);
  _scale = scale;
}

void TaskParticlesController::EmmitParticle(ItemCoords coords, TaskType type, Vec2 target, Action callback,
                                            float scale) {
  // The random swing time spreads out pictures launched together, and stays above zero, as SwingAt
  // divides by it.
  Launch(_plain, {Aim(coords, type, target, std::move(callback), scale), CosmeticRandom().Range(0.3f, 0.5f)});
}

void TaskParticlesController::EmmitRabbitParticle(ItemCoords coords, TaskType type, Vec2 target,
                                                  Action callback) {
  Launch(_rabbits, {Aim(coords, type, target, std::move(callback), RABBIT_SCALE)});
}

void TaskParticlesController::EmmitCropParticle(ItemCoords coords, Vec2 target, CropType cropType,
                                                Action callback) {
  TaskParticleCrop crop{Aim(coords, TaskType::Crop, target, std::move(callback), 1)};
  // Aim has set the general picture for crop goals; the one for this crop replaces it, and the
  // next step needs its size.
  crop.picture = GetResources().FindPicture(CROP_PICTURES[static_cast<size_t>(cropType)]);
  // Moves the start from the middle of the cell to the middle of the crop, which reaches right and
  // down from there: a picture of three cells by two shifts it one cell right and half a cell
  // down.
  crop.start += (crop.picture->size - Vec2{CELL_SIZE, CELL_SIZE}) * Vec2{0.5f, -0.5f} * _scale;
  Launch(_crops, std::move(crop));
}

void TaskParticlesController::EmmitPoints(int value, ItemCoords coords, TaskPointsType type) {
  // Points carry no callback, so dropping them when the pool is full leaves no count stale.
  // Refusing values below 1 also keeps a minus sign out of DrawPoints, which expects digits only.
  if (value <= 0 || _points.IsExhausted()) return;
  const Vec2 lift{0, type == TaskPointsType::Back ? 32.f : 4.f};
  _points.Launch({std::min(value, TaskParticlePoints::MAX_VALUE), GetPostitionByItemCoords(coords) + lift},
                 Time::SinceStart());
}

Vec2 TaskParticlesController::GetPostitionByItemCoords(ItemCoords coords) const {
  return GetNode().ToLocal(FieldController::Instance()->WorldPositionOf(coords));
}

TaskParticleBase TaskParticlesController::Aim(ItemCoords coords, TaskType type, Vec2 target, Action callback,
                                              float scale) const {
  // Start and target both end up in this node's local space, where poses are computed and drawn;
  // the target comes in world units.
  return {.Type = type,
          .picture = GetResources().FindPicture(GetSpriteName(type)),
          .start = GetPostitionByItemCoords(coords),
          .target = GetNode().ToLocal(target),
          .scale = scale,
          .Callback = std::move(callback)};
}

void TaskParticlesController::OnUpdate() {
  const double now = Time::SinceStart();
  // Release frees a slot before calling this, so a callback may launch another picture into the
  // same pool.
  const auto land = [this](const TaskParticleBase& particle) { OnParticleMoveEnded(particle); };
  _plain.Release(now, land);
  _rabbits.Release(now, land);
  _crops.Release(now, land);
  _points.Release(now, [](const TaskParticlePoints&) {});
}

void TaskParticlesController::OnParticleMoveEnded(const TaskParticleBase& particle) {
  // Runs before the sound check, so a landing within the interval loses only its sound. Of
  // landings at 2.00, 2.05 and 2.12, the first and the last are heard.
  particle.Callback();
  if (Time::SinceStart() < _nextTaskSound) return;
  _nextTaskSound = Time::SinceStart() + TASK_SOUND_INTERVAL;
  SoundManager::PlaySound(particle.Type == TaskType::BottomItem ? SoundType::Bank : SoundType::Targret);
}

void TaskParticlesController::Draw(Canvas& canvas) {
  // Later pictures cover earlier ones, so points stay on top of the flights.
  DrawAll(canvas, _crops, _scale);
  DrawAll(canvas, _rabbits, _scale);
  DrawAll(canvas, _plain, _scale);
  for (const auto& flight : _points.Flights()) DrawPoints(canvas, flight.particle.value, PoseNow(flight));
}

void TaskParticlesController::DrawPoints(Canvas& canvas, int value, const ParticlePose& pose) const {
  const std::string digits = ToText(value);
  ParticlePose place = pose;
  place.scale *= DIGIT_SCALE;
  // place.scale already includes DIGIT_SCALE, so the spacing grows and shrinks with the digits.
  const float advance = DIGIT_ADVANCE * _scale * place.scale;
  // Centres the row on the pose: three digits 17 apart start 17 to the left of it.
  place.position.x -= advance * static_cast<float>(digits.size() - 1) / 2;
  for (const char digit : digits) {
    DrawPicture(canvas, *_digits[static_cast<size_t>(digit - '0')], place, _scale);
    place.position.x += advance;
  }
}

}  // namespace bw
