#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/random.h"

// The short way from game code to the running engine and the device under it.
namespace bw {

class Audio;
class Clock;
class Device;
class Display;
class Input;
class KeyValueStore;
class Network;
class Resources;
class Scene;
class Settings;

const Settings& GetSettings();
Clock& GetClock();
KeyValueStore& GetStore();
Network& GetNetwork();
Device& GetDevice();
Display& GetDisplay();
Audio& GetAudio();
const std::string& GetDataFolder();

Scene& GetScene();
Input& GetInput();
Resources& GetResources();

// Whatever decides the game draws from the first; whatever only decorates it, from the second.
Random& RulesRandom();
Random& CosmeticRandom();

// Asks the program to send pause and quit, and end.
void RequestQuit();

// Game time, in seconds. The wall clock is GetClock().
namespace Time {
float Delta();
float UnscaledDelta();
double SinceStart();
double UnscaledSinceStart();
int64_t Frame();
void SetScale(float scale);
}  // namespace Time

void KeepUntilEngineEnds(std::shared_ptr<void> object);

// The running game's one object of a class, made on first use and destroyed with the engine. The static
// holders keep their state here, so that a second game in the same process starts as clean as a new process
// would.
template <class T>
T& GameLocal() {
  static T* current = nullptr;
  if (!current) {
    current = new T();
    KeepUntilEngineEnds(std::shared_ptr<T>(current, [](T* object) {
      delete object;
      current = nullptr;
    }));
  }
  return *current;
}

}  // namespace bw
