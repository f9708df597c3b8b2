#pragma once

#include <string>

namespace bw {

class Audio;
class Clock;
class Device;
class Display;
class KeyValueStore;
class Network;
class Settings;

// Everything that the device supplies. Whoever starts the engine owns the parts and keeps them for longer.
struct Platform {
  const Settings& settings;
  Clock& clock;
  KeyValueStore& store;
  Network& network;
  Device& device;
  Display& display;
  Audio& audio;
  std::string assetsFolder;
  std::string dataFolder;
};

}  // namespace bw
