/*
 * Joins the scene, input, routines, tweens and platform, and fixes the order in which a frame runs
 * them. The constructor registers the single instance that Get returns. RunFrame moves the clocks
 * on before anything else runs, while Handle passes display events to the input, the stage or the
 * pause state.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "platform/audio.h"
#include "platform/display.h"
#include "platform/key_value_store.h"
#include "platform/network.h"

namespace bw {
namespace {

Engine* running = nullptr;

}  // namespace

// Members are built in the order of their declaration, so platform must stay declared before
// resources, and scene before input.
Engine::Engine(Platform devicePlatform, const ComponentRegistry& registry, uint64_t seed)
    : platform(std::move(devicePlatform)),
      resources(platform.assetsFolder, registry, platform.display),
      input(scene.Stage()) {
  if (running) throw std::logic_error("Only one engine can run at a time");
  running = this;
  Reseed(seed);
  scene.FitStage(platform.display.PixelSize());
}

Engine::~Engine() {
  // The scene goes first, so that routines or tweens started during its destruction are still
  // cleared below.
  scene.DestroyEverything();
  scheduler.StopAll();
  tweens.Clear();
  // Newest first, and one at a time: a destructor may still ask for another.
  while (!locals.empty()) {
    const std::shared_ptr<void> newest = std::move(locals.back());
    locals.pop_back();
  }
  // Cleared last, because the destructors above may still call Get.
  running = nullptr;
}

Engine& Engine::Get() {
  if (!running) throw std::logic_error("No engine is running");
  return *running;
}

void Engine::RunFrame(float seconds) {
  ++time.frame;
  time.unscaledDelta = seconds;
  time.delta = seconds * time.scale;
  time.unscaledSinceStart += time.unscaledDelta;
  time.sinceStart += time.delta;

  platform.network.Poll();
  scene.RunStartHooks();
  scene.RunUpdates();
  scheduler.RunFrame();
  tweens.RunFrame(time.delta, time.unscaledDelta);
  scheduler.RunEndOfFrame();
  scene.FinishFrame();
  input.FinishFrame();
}

void Engine::Handle(const DisplayEvent& event) {
  using Type = DisplayEvent::Type;
  switch (event.type) {
    case Type::PointerDown:
      return input.PointerDown(PixelsToWorld(event.position));
    case Type::PointerMove:
      return input.PointerMove(PixelsToWorld(event.position));
    case Type::PointerUp:
      return input.PointerUp(PixelsToWorld(event.position));
    case Type::Wheel:
      // Sideways scrolling counts only without a vertical part, and with its sign turned: x of 2
      // gives -2.
      return input.Wheel(event.wheel.y != 0 ? event.wheel.y : -event.wheel.x);
    case Type::KeyDown:
      return input.PressKey(event.text);
    case Type::Text:
      return input.TypeText(event.text);
    case Type::Resized:
      return scene.FitStage(platform.display.PixelSize());
    case Type::Minimised:
    case Type::Restored:
      return SetPaused(event.type == Type::Minimised);
    case Type::Quit:
      quitRequested = true;
      return;
    case Type::KeyUp:
      return;
  }
}

// Separate generators keep cosmetic draws from shifting the rules' sequence. The order of the two
// seeds matters for repeating a game.
void Engine::Reseed(uint64_t seed) {
  Random seeds(seed);
  rulesRandom = Random(seeds.Next());
  cosmeticRandom = Random(seeds.Next());
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  platform.audio.SetPaused(paused);
  scene.NotifyPause(paused);
  // Flushed after the pause notice, so that anything its hooks store is included.
  if (paused) platform.store.Flush();
}

void Engine::Quit() {
  SetPaused(true);
  scene.NotifyQuit();
  // Needed again, since quit hooks may store more after the flush in SetPaused, which does nothing
  // if already paused.
  platform.store.Flush();
}

Vec2 Engine::PixelsToWorld(Vec2 pixels) const {
  const Vec2 window = platform.display.PixelSize();
  // A window without area would mean dividing by zero.
  if (window.x <= 0 || window.y <= 0) return {};
  // The world's origin is the centre and y points up: in an 800 by 600 window, pixel (200, 150)
  // gives (-0.25, 0.25) times the stage size.
  return Vec2{pixels.x / window.x - 0.5f, 0.5f - pixels.y / window.y} * scene.Stage().size;
}

}  // namespace bw
