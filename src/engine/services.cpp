/*
 * Every function here asks Engine::Get() afresh and reads or changes one member of the running
 * engine. The services of the device and the data folder come from its platform, the rest from the
 * engine itself. Nothing is cached between calls.
 */
#include "engine/services.h"

#include "engine/engine.h"

namespace bw {

const Settings& GetSettings() {
  return Engine::Get().platform.settings;
}

Clock& GetClock() {
  return Engine::Get().platform.clock;
}

KeyValueStore& GetStore() {
  return Engine::Get().platform.store;
}

Network& GetNetwork() {
  return Engine::Get().platform.network;
}

Device& GetDevice() {
  return Engine::Get().platform.device;
}

Display& GetDisplay() {
  return Engine::Get().platform.display;
}

Audio& GetAudio() {
  return Engine::Get().platform.audio;
}

const std::string& GetDataFolder() {
  return Engine::Get().platform.dataFolder;
}

Scene& GetScene() {
  return Engine::Get().scene;
}

Input& GetInput() {
  return Engine::Get().input;
}

Resources& GetResources() {
  return Engine::Get().resources;
}

Random& RulesRandom() {
  return Engine::Get().rulesRandom;
}

Random& CosmeticRandom() {
  return Engine::Get().cosmeticRandom;
}

float Time::Delta() {
  return Engine::Get().time.delta;
}

float Time::UnscaledDelta() {
  return Engine::Get().time.unscaledDelta;
}

double Time::SinceStart() {
  return Engine::Get().time.sinceStart;
}

double Time::UnscaledSinceStart() {
  return Engine::Get().time.unscaledSinceStart;
}

int64_t Time::Frame() {
  return Engine::Get().time.frame;
}

// Stores the factor only; the deltas already held for the frame are not recalculated here.
void Time::SetScale(float scale) {
  Engine::Get().time.scale = scale;
}

// Only raises a flag, so the caller runs on after this returns.
void RequestQuit() {
  Engine::Get().quitRequested = true;
}

// The type-erased pointer keeps its own deleter, which GameLocal relies on to clear its static
// pointer.
void KeepUntilEngineEnds(std::shared_ptr<void> object) {
  Engine::Get().locals.push_back(std::move(object));
}

}  // namespace bw
