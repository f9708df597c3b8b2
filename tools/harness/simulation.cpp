/*
 * Runs the game frame by frame on a virtual clock, feeds it pointer and key input, and reads back
 * what it shows, plays and logs. Simulation is a thin front: Parts owns the engine together with
 * the audio, store, clock, network and device that the engine is built on. Step is the one place
 * here where game time moves, and launches, waits, taps and drags reach the engine's frames
 * through it. Input methods change the input first and then step, so the game has had a frame to
 * react when they return, unless the engine is paused.
 */
#include "harness/simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "app/app_controller.h"
#include "base/text.h"
#include "boot/components/components.h"
#include "boot/installation.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "harness/controls.h"
#include "harness/error_log.h"
#include "harness/field_trace.h"
#include "harness/rest.h"
#include "platform/audio.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/temp_folder.h"

namespace bw {
namespace {

// Game seconds that Settle allows, which is 7200 frames at 60 frames a second.
constexpr float SETTLE_LIMIT = 120;
// One thing often starts the next a frame or two after its own end.
constexpr int QUIET_FRAMES = 4;

// Plays nothing and notes what would have sounded. Each effect goes into both lists, so that
// emptying one leaves the other whole.
class RecordedAudio final : public Audio {
 public:
  void Preload(const std::string&) override {}
  void PlayEffect(const std::string& path, float) override {
    // Once a list is full, new effects are dropped and the oldest stay, until the list is taken.
    // The two lists fill up independently.
    if (played.size() < MOST_KEPT) played.push_back(path);
    if (heard.size() < MOST_KEPT) heard.push_back(path);
  }
  void PlayMusic(const std::string& path, float) override { music = path; }
  void StopMusic(const std::string& path) override {
    // Stopping an old track after a new one has begun must leave the new one noted.
    if (music == path) music.clear();
  }
  void SetPaused(bool) override {}

  static constexpr size_t MOST_KEPT = 1000;
  std::vector<std::string> played;
  std::vector<std::string> heard;
  std::string music;
};

// The data folder's store, telling a watcher about its flushes.
class WatchedStore final : public KeyValueStore {
 public:
  WatchedStore(const std::string& path, std::function<void(bool)> watcher)
      : _store(path), _watcher(std::move(watcher)) {}

  const std::string* Find(std::string_view key) const override { return _store.Find(key); }
  void SetString(std::string_view key, std::string value) override {
    _store.SetString(key, std::move(value));
  }
  void Delete(std::string_view key) override { _store.Delete(key); }
  std::vector<std::string> Keys() const override { return _store.Keys(); }
  bool Flush() override {
    if (_watcher) _watcher(false);
    const bool saved = _store.Flush();
    // A false with no true after it therefore means that the flush failed.
    if (saved && _watcher) _watcher(true);
    return saved;
  }
  // A watcher is told of each flush as it begins and ends on this thread, which the store's own thread
  // could not tell it.
  void FlushSoon() override {
    if (_watcher) {
      Flush();
    } else {
      _store.FlushSoon();
    }
  }

 private:
  SqliteStore _store;
  std::function<void(bool)> _watcher;
};

Settings MakeSettings(const std::string& assets, const SimulationOptions& options) {
  Settings settings = LoadSettings(assets, options.configFile);
  settings.Overlay(options.settings);
  return settings;
}

}  // namespace

// Members are made in the order they are declared, and several need an earlier one: settings reads
// assets, dataFolder and store look at scratch, and the engine takes many of those above it.
// Destruction runs backwards, so the engine goes before its store, clock, network and audio.
// Moving a member changes both orders.
struct Simulation::Parts {
  explicit Parts(const SimulationOptions& options)
      : frameSeconds(1.0f / static_cast<float>(options.fps)),
        settings(MakeSettings(assets, options)),
        scratch(options.dataFolder.empty() ? std::make_unique<TempFolder>() : nullptr),
        dataFolder(scratch ? scratch->Path() : options.dataFolder),
        lock(dataFolder),
        display(MakeOffscreenDisplay(options.width, options.height,
                                     options.drawsSoon || options.drawEveryFrame
                                         ? OffscreenOpening::AtOnce
                                         : OffscreenOpening::AtFirstFrame)),
        store(scratch ? SqliteStore::IN_MEMORY : StorePath(dataFolder), options.watchFlushes),
        clock(options.now, options.zoneOffset),
        engine({settings, clock, store, network, device, *display, audio, assets, dataFolder}, components,
               options.seed),
        drawEveryFrame(options.drawEveryFrame),
        watchFrames(options.watchFrames) {
    device.locale = options.locale;
    network.OverrideReachable(true);
  }

  // A frame takes at least its own length of real time, so that a far side that answers within the game's
  // time limits is never timed out by a clock that runs ahead of it.
  void GiveRealTime() {
    // With no request in flight a frame costs no waiting, so game time may run far ahead of real
    // time.
    if (!network.Busy()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(frameSeconds);
    // At 60 frames a second this polls for up to about 16.7 ms and stops as soon as the network is
    // idle, so an early answer is in before the coming frame runs.
    while (network.Busy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      network.Poll();
    }
  }

  // Declared first, so it stands before the settings load and outlives the engine.
  ErrorLog errors;
  float frameSeconds;
  std::string assets = RequireAssetsFolder();
  Settings settings;
  // Null when the options name a data folder. Both the folder's path and the kind of store are
  // chosen by it.
  std::unique_ptr<TempFolder> scratch;
  std::string dataFolder;
  DataFolderLock lock;
  // First, so that the window opens while the rest is made. The store's file work, which may wait long for a
  // busy disk, then runs beside it.
  std::unique_ptr<Display> display;
  WatchedStore store;
  VirtualClock clock;
  DesktopNetwork network;
  VirtualDevice device;
  RecordedAudio audio;
  ComponentRegistry components = MakeGameComponents();
  Engine engine;
  Renderer renderer;
  FieldTrace trace;
  // Entries that the destructor writes again after the quit, at most one for each key.
  std::vector<std::pair<std::string, std::string>> forNextStart;
  bool drawEveryFrame;
  std::function<void(int64_t)> watchFrames;
};

Simulation::Simulation(const SimulationOptions& options) : _parts(std::make_unique<Parts>(options)) {}

Simulation::~Simulation() {
  // Must stay ahead of the writes below, as an entry set before the quit could be overwritten by
  // it. The engine itself is destroyed only after this body, with the other members.
  _parts->engine.Quit();
  for (const auto& [key, stored] : _parts->forNextStart) _parts->store.SetString(key, stored);
  if (!_parts->forNextStart.empty()) _parts->store.Flush();
}

void Simulation::Launch() {
  _parts->engine.scene.LoadScreen(AppController::LOGO_SCENE_NAME);
  Step();
}

void Simulation::LaunchToMenu() {
  Scene& scene = _parts->engine.scene;
  // A game that is already launched keeps its screen and is only settled, not loaded anew.
  if (!AppController::HasInstance()) scene.LoadScreen(AppController::PRELOADER_SCENE_NAME);
  Settle();
  // Only the start-up window keeps the loading screen standing.
  if (scene.ScreenName() != AppController::PRELOADER_SCENE_NAME) return;
  Tap("Close");
  Settle();
}

void Simulation::Step() {
  _parts->GiveRealTime();
  // The clock moves even while the engine is paused, but then no frame is run, traced, drawn or
  // told to the watcher.
  _parts->clock.Advance(TimeSpan::FromSeconds(_parts->frameSeconds));
  if (_parts->engine.IsPaused()) return;
  _parts->engine.RunFrame(_parts->frameSeconds);
  _parts->trace.Follow();
  // Every picture is painted before the frame ends, or the loading overlay's wait for them would hang on
  // real time.
  if (_parts->drawEveryFrame) _parts->display->Capture(BuildFrame());
  if (_parts->watchFrames) _parts->watchFrames(_parts->engine.time.frame);
}

void Simulation::Wait(float seconds) {
  // Rounds to whole frames: at 60 a second, 0.5 seconds makes 30 steps, 0.01 makes one and 0.005
  // makes none.
  for (long frames = std::lround(seconds / _parts->frameSeconds); frames > 0; --frames) Step();
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is asked before the first step and again after the last, so one that already
  // holds costs no frame, and a limit of zero still asks once. Steps are counted, so a paused
  // engine uses up the limit too.
  for (long frames = std::lround(limitSeconds / _parts->frameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Simulation::Settle() {
  int quiet = 0;
  // Counts the checks in a row that find nothing moving, and any movement sets it back to zero.
  // More than four are needed, so a game already at rest passes on the fifth check, after four
  // frames. This relies on WaitUntil asking exactly once a frame.
  const auto isSettled = [&quiet] { return (quiet = WhatMoves().empty() ? quiet + 1 : 0) > QUIET_FRAMES; };
  if (!WaitUntil(isSettled, SETTLE_LIMIT)) throw std::runtime_error(Format("Not settled: {0}", WhatMoves()));
}

void Simulation::Tap(std::string_view name) {
  // Presses the control's own origin, turned into world units.
  TapAt(FindPressableControl(name).ToWorld({}));
}

void Simulation::TapAt(Vec2 position) {
  _parts->engine.input.PointerDown(position);
  // The press and the release get a frame each, or the game could meet both at once and never see
  // the pointer held down.
  Step();
  _parts->engine.input.PointerUp(position);
  Step();
}

void Simulation::Drag(Vec2 from, Vec2 to, float seconds) {
  Input& input = _parts->engine.input;
  input.PointerDown(from);
  // At least one frame, so that the division below holds and the pointer still reaches the end in
  // a drag of zero seconds.
  const long frames = std::max(1L, std::lround(seconds / _parts->frameSeconds));
  for (long frame = 1; frame <= frames; ++frame) {
    // The default 0.2 seconds at 60 frames a second makes 12 moves, the first a twelfth of the way
    // and the last at the end point. The release then takes a thirteenth step.
    input.PointerMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  input.PointerUp(to);
  Step();
}

Vec2 Simulation::PixelsToWorld(Vec2 pixels) const {
  return _parts->engine.PixelsToWorld(pixels);
}

void Simulation::Type(std::string_view text) {
  _parts->engine.input.TypeText(text);
  Step();
}

void Simulation::Key(std::string_view name) {
  _parts->engine.input.PressKey(name);
  Step();
}

std::vector<std::string> Simulation::Buttons() const {
  std::vector<std::string> names;
  for (const Node* control : PressableControls()) names.push_back(control->Name());
  return names;
}

std::vector<std::string> Simulation::Texts() const {
  return VisibleTexts();
}

std::vector<std::string> Simulation::Errors() const {
  return _parts->errors.All();
}

void Simulation::ClearErrors() {
  _parts->errors.Clear();
}

const DrawList& Simulation::BuildFrame() {
  return _parts->renderer.Build(_parts->engine.scene.Stage(), _parts->display->PixelSize());
}

void Simulation::Shot(const std::string& pngPath) {
  // Builds the picture from the stage as it stands, without a step, so a screenshot moves no game
  // time.
  _parts->display->Screenshot(BuildFrame(), pngPath);
}

Engine& Simulation::GetEngine() {
  return _parts->engine;
}

VirtualClock& Simulation::WallClock() {
  return _parts->clock;
}

VirtualDevice& Simulation::GetVirtualDevice() {
  return _parts->device;
}

std::vector<std::string> Simulation::TakeSounds() {
  // Leaves the list empty, with room for a full thousand again.
  return std::exchange(_parts->audio.played, {});
}

std::vector<std::string> Simulation::TakeHeardSounds() {
  return std::exchange(_parts->audio.heard, {});
}

const std::string& Simulation::Music() const {
  return _parts->audio.music;
}

const FieldTrace& Simulation::Trace() const {
  return _parts->trace;
}

void Simulation::StoreForNextStart(const std::string& key, const std::string& stored) {
  _parts->store.SetString(key, stored);
  // Throws before the entry is remembered, so the destructor does not write it again.
  if (!_parts->store.Flush()) throw std::runtime_error("The store could not be written");
  // A later value for the same key replaces the earlier one, so the quit writes just the last.
  std::erase_if(_parts->forNextStart, [&](const auto& entry) { return entry.first == key; });
  _parts->forNextStart.emplace_back(key, stored);
}

}  // namespace bw
