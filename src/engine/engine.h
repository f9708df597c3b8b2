#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween_runner.h"
#include "platform/platform.h"

namespace bw {

class ComponentRegistry;
struct DisplayEvent;

// Owns the scene and runs its frames. It never draws and never reads the real time, so the same seed, frame
// times and input give the same game. One exists at a time; game code reaches it through engine/services.h.
class Engine {
 public:
  struct FrameTime {
    int64_t frame = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double sinceStart = 0;
    double unscaledSinceStart = 0;
  };

  Engine(Platform devicePlatform, const ComponentRegistry& registry, uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Get();

  // Network, start hooks, updates, routines, tweens, end-of-frame routines; then destruction and screen
  // loads.
  void RunFrame(float seconds);
  void Handle(const DisplayEvent& event);
  // Pixels count from the window's top left corner.
  Vec2 PixelsToWorld(Vec2 pixels) const;
  void Reseed(uint64_t seed);

  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }
  // Sends pause and then quit, and flushes the store.
  void Quit();

  Platform platform;
  FrameTime time;
  Random rulesRandom;
  Random cosmeticRandom;
  Resources resources;
  Scheduler scheduler;
  TweenRunner tweens;
  Scene scene;
  Input input;
  std::vector<std::shared_ptr<void>> locals;
  bool quitRequested = false;

 private:
  bool _paused = false;
};

}  // namespace bw
