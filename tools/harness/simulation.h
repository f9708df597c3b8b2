#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/json.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace bw {

struct DrawList;
class Engine;
class FieldTrace;

struct SimulationOptions {
  // Empty for a store in memory and a temporary folder.
  std::string dataFolder;
  std::string configFile;
  // Laid over the default settings and the config file.
  Json settings = Json::Object();
  uint64_t seed = 1;
  DateTime now = DateTime(2027, 1, 4, 12);
  TimeSpan zoneOffset;
  std::string locale = "en_US";
  int fps = 60;
  int width = 720;
  int height = 1280;
  // Told as each flush of the store begins (false) and as each that succeeded ends (true), for tests that
  // need to know what has reached the disk.
  std::function<void(bool saved)> watchFlushes;
  // Draws every frame, as the window does, in place of drawing only for a screenshot.
  bool drawEveryFrame = false;
  // Opens the window at once, beside the loading, for a simulation that is soon drawn; otherwise it opens at
  // the first frame drawn. Every frame drawn implies it.
  bool drawsSoon = false;
  // Told at the end of each frame, with its number.
  std::function<void(int64_t frame)> watchFrames;
};

// The whole game with no window, on a virtual clock, worked through real input. It starts with an empty
// stage. Whatever cannot be done throws std::runtime_error. Destroying it is a quit.
class Simulation {
 public:
  explicit Simulation(const SimulationOptions& options = {});
  ~Simulation();

  // Starts at the logo, as the real program does.
  void Launch();
  // Skips the logo, closes the start-up window if it appears, and runs until the menu stands.
  void LaunchToMenu();

  // One frame, which also moves the wall clock. While a request is in flight it gives real time for the
  // answer.
  void Step();
  void Wait(float seconds);
  // False when the game seconds ran out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 120);
  // Runs until nothing loads, the field rests and windows stand still.
  void Settle();

  // A control by its node's name, or by "Ancestor/Name". Fails when it is hidden, covered or disabled.
  void Tap(std::string_view name);
  // These three take world units.
  void TapAt(Vec2 position);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  Vec2 PixelsToWorld(Vec2 pixels) const;
  void Type(std::string_view text);
  void Key(std::string_view name);

  // The names that Tap accepts now.
  std::vector<std::string> Buttons() const;
  std::vector<std::string> Texts() const;
  // Every error and exception logged so far.
  std::vector<std::string> Errors() const;
  void ClearErrors();
  const DrawList& BuildFrame();
  void Shot(const std::string& pngPath);

  Engine& GetEngine();
  VirtualClock& WallClock();
  VirtualDevice& GetVirtualDevice();
  // The paths of the effects played since the last call.
  std::vector<std::string> TakeSounds();
  // The same, kept apart, so that drive's state and a test never take each other's.
  std::vector<std::string> TakeHeardSounds();
  // The path of the music that plays, if any.
  const std::string& Music() const;
  // What the level on the screen has told since it opened.
  const FieldTrace& Trace() const;
  // Writes a stored entry now, and again over whatever the game saves as it quits, so that the next start
  // reads it.
  void StoreForNextStart(const std::string& key, const std::string& stored);

 private:
  struct Parts;

  std::unique_ptr<Parts> _parts;
};

}  // namespace bw
