/*
 * Starts the desktop game and drives it until the engine is asked to quit. RunDesktopGame gathers
 * the assets, settings, platform services and components, hands them to the Engine and loads the
 * first screen; RunFrames then repeats events, simulation, drawing and a sleep. The assets folder
 * and settings are checked before the data folder is locked or the store opened.
 */
#include "boot/desktop_game.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/app_controller.h"
#include "app/platform_kind.h"
#include "base/log.h"
#include "boot/components/components.h"
#include "boot/installation.h"
#include "engine/engine.h"
#include "engine/render/picture_preloader.h"
#include "engine/render/renderer.h"
#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/system_clock.h"
#include "platform/files.h"

namespace bw {
namespace {

using RealTime = std::chrono::steady_clock;
using RealSeconds = std::chrono::duration<float>;

// After a stall, such as a laptop's sleep, the game goes on from where it was.
constexpr float LONGEST_FRAME = 1.0f / 3;
// A paused game draws nothing, so about 20 looks a second for events are enough.
constexpr RealSeconds PAUSED_POLL{0.05f};

void RunFrames(Engine& engine, Display& display) {
  // The screen's refresh paces the loop where there is one; this is the ceiling where there is none.
  const RealSeconds shortestFrame{GetPlatformKind() == PlatformKind::Apple ? 1.0f / 60 : 1.0f / 145};
  Renderer renderer;
  PicturePreloader preloader(engine.resources, display);
  RealTime::time_point previous = RealTime::now();
  while (!engine.quitRequested) {
    const RealTime::time_point now = RealTime::now();
    // The exchange moves previous on at every pass, paused or not, so a long pause is not added to
    // the first frame after it. A 10-second stall counts as 1/3 second.
    const float seconds = std::min(RealSeconds(now - std::exchange(previous, now)).count(), LONGEST_FRAME);
    while (const auto event = display.PollEvent()) engine.Handle(*event);
    if (!engine.IsPaused()) {
      engine.RunFrame(seconds);
      display.Present(renderer.Build(engine.scene.Stage(), display.PixelSize()));
      preloader.Step();
    }
    // The time already spent comes off the wait: 4 ms of work against 1/145 s (6.9 ms) leaves 2.9
    // ms. If the work took longer, the wait is negative and sleep_for returns at once.
    std::this_thread::sleep_for((engine.IsPaused() ? PAUSED_POLL : shortestFrame) - (RealTime::now() - now));
  }
}

}  // namespace

void RunDesktopGame(const LaunchOptions& options) {
  const LogListener console([](LogType type, std::string_view message) {
    if (type == LogType::Error || type == LogType::Exception) std::cerr << "error: " << message << '\n';
  });
  const std::string assets = RequireAssetsFolder();
  const Settings settings = [&] {
    // The player wrote the file, and hears at once what in it is no setting.
    const LogListener warnings([](LogType type, std::string_view message) {
      if (type == LogType::Warning) std::cerr << "warning: " << message << '\n';
    });
    return LoadSettings(assets, options.configFile);
  }();
  // Taken before the store opens and, as locals are destroyed in reverse order, let go only after
  // the store is gone.
  const DataFolderLock lock(options.dataFolder);
  SqliteStore store(StorePath(options.dataFolder));
  SystemClock clock;
  DesktopNetwork network;
  DesktopDevice device(options.dataFolder);
  const auto display = OpenWindowDisplay("Bramblewick", Files::Join(assets, "art/brand/app_icon.svg"));
  const auto audio = OpenAudio();
  const ComponentRegistry components = MakeGameComponents();

  // Built last so that it is destroyed first, while the services it was given still exist.
  Engine engine({settings, clock, store, network, device, *display, *audio, assets, options.dataFolder},
                components, options.seed);
  engine.scene.LoadScreen(AppController::LOGO_SCENE_NAME);
  RunFrames(engine, *display);
  engine.Quit();
}

}  // namespace bw
