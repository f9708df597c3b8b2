#include "platform/desktop/desktop_display.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "base/log.h"
#include "platform/desktop/graphics/paint_cache.h"
#include "platform/desktop/graphics/photo_picture.h"
#include "platform/desktop/graphics/sdl_window.h"
#include "platform/desktop/graphics/svg_library.h"
#include "platform/desktop/graphics/svg_picture.h"
#include "platform/desktop/graphics/typesetter.h"
#include "platform/files.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using EventType = DisplayEvent::Type;

// The first frame's textures take memory the system has never handed out, and the driver pays a fault for
// each of its pages. While the window opens the game's thread has nothing to do, so it touches that memory
// itself, and holds it until the first frame's paintings are painted, so that nothing else made meanwhile
// takes it first. Then it goes back to the allocator, and the textures are made in it.
//
// Giving back a block this large first makes the allocator take blocks up to its size from its heap, and
// keep up to twice as much free at its top. It must come before the painters fix the allocator's threshold,
// which they do once the window is open. The memory is taken in blocks that large, since other allocations
// in the same heap meanwhile would leave smaller blocks lying apart among theirs, too small each for the
// largest texture.
constexpr std::size_t LARGEST_KEPT_BLOCK = std::size_t{8} << 20;
constexpr std::size_t TOUCHED_BYTES = std::size_t{15} << 20;
// How much is touched between two looks at the window.
constexpr std::size_t TOUCHED_STEP = std::size_t{1} << 20;
constexpr std::size_t SYSTEM_PAGE = 4096;

struct TouchedMemory {
  TouchedMemory() = default;
  TouchedMemory(const TouchedMemory&) = delete;
  TouchedMemory& operator=(const TouchedMemory&) = delete;
  ~TouchedMemory() {
    for (void* block : blocks) std::free(block);
  }

  std::vector<void*> blocks;
};

template <class Result>
std::shared_ptr<TouchedMemory> TouchMemoryUntil(const std::future<Result>& ready) {
  const auto isReady = [&ready] { return ready.wait_for(0s) == std::future_status::ready; };
  // Through a volatile pointer, which the compiler may not leave out with the allocation.
  void* volatile largest = std::malloc(LARGEST_KEPT_BLOCK);
  std::free(largest);
  auto touched = std::make_shared<TouchedMemory>();
  for (std::size_t taken = 0; taken < TOUCHED_BYTES && !isReady();) {
    const std::size_t size = std::min(LARGEST_KEPT_BLOCK, TOUCHED_BYTES - taken);
    auto* block = static_cast<volatile char*>(std::malloc(size));
    if (!block) break;
    touched->blocks.push_back(const_cast<char*>(block));
    for (std::size_t at = 0; at < size; at += SYSTEM_PAGE) {
      if (at % TOUCHED_STEP == 0 && at > 0 && isReady()) break;
      block[at] = 0;
    }
    taken += size;
  }
  return touched;
}

// What a window and an offscreen display have in common.
class DesktopDisplay : public Display {
 public:
  PicturePtr LoadPicture(const std::string& path) override { return LoadSvgFile(path, _paintings); }

  PicturePtr DecodePicture(std::string_view bytes) override {
    PicturePtr photo = DecodePhoto(bytes);
    return photo ? photo : DecodeSvg(bytes);
  }

  TypesetText Typeset(const std::string& text, const TextStyle& style, Vec2 box) override {
    if (_typesetterMade.valid()) _typesetterMade.get();
    if (!_typesetter) _typesetter.emplace();
    return _typesetter->Set(text, style, box);
  }

  void Preload(const PicturePtr& picture, float scale) override {
    if (_window && picture) _window->Textures().Preload(*picture, scale);
  }

  bool IsLoading() const override { return _window && _window->Textures().IsLoading(); }

  void Present(const DrawList& frame) override {
    Window().Present(frame, PixelSize());
    if (!IsLoading()) _paintings->EndStart();
  }

  Bitmap Capture(const DrawList& frame) override {
    Bitmap shot = Window().Capture(frame, PixelSize());
    _paintings->EndStart();
    return shot;
  }
  std::string EncodePng(const Picture& picture) override {
    constexpr float LONGEST_SIDE = 1024;
    const Vec2 size = picture.size * std::min(1.f, LONGEST_SIDE / std::max(picture.size.x, picture.size.y));
    return ToPng(picture.Paint(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))));
  }

  void Screenshot(const DrawList& frame, const std::string& path) override { WritePng(Capture(frame), path); }

 protected:
  virtual SdlWindow& Window() { return *_window; }

  // For a display that soon draws: what the last start's first frame painted is read while its window opens,
  // and Pango, Cairo and librsvg are loaded, and the fonts looked for, beside the game's start. Both start
  // threads, so they come before the window, whose driver makes every thread that starts meanwhile wait. The
  // libraries load first: loaded once the driver is in, they would hold up the threads the driver makes next.
  void PrepareAhead() {
    _paintings->BeginStart();
    _typesetterMade = std::async(std::launch::async, [this] {
      SvgLibrary::Load();
      _typesetter.emplace();
    });
  }

  std::unique_ptr<SdlWindow> _window;
  // What earlier launches painted, so that a start paints only what has changed.
  std::shared_ptr<PaintCache> _paintings =
      std::make_shared<PaintCache>(Files::Join(Files::UserCacheFolder("bramblewick"), "paintings"));

 private:
  std::optional<Typesetter> _typesetter;
  // Made aside, where the display soon draws; before it is, the typesetter is not to be touched.
  std::future<void> _typesetterMade;
};

class OffscreenDisplay final : public DesktopDisplay {
 public:
  OffscreenDisplay(int width, int height, OffscreenOpening opening) : _width(width), _height(height) {
    if (opening == OffscreenOpening::AtOnce) {
      PrepareAhead();
      _opening = std::async(std::launch::async, OpenAside, width, height);
    }
  }

  Vec2 PixelSize() const override { return {static_cast<float>(_width), static_cast<float>(_height)}; }

  void Resize(int width, int height) override {
    _width = width;
    _height = height;
  }

  std::optional<DisplayEvent> PollEvent() override { return std::nullopt; }
  void SetTyping(bool) override {}

 private:
  SdlWindow& Window() override {
    if (_opening.valid()) {
      // The first frame's paintings, read from the cache, are found by librsvg's version.
      SvgLibrary::Load();
      std::shared_ptr<TouchedMemory> touched = TouchMemoryUntil(_opening);
      _window = _opening.get();
      _window->Textures().KeepUntilUploads(std::move(touched));
    }
    if (!_window) _window = SdlWindow::OpenOffscreen(_width, _height);
    return *_window;
  }

  // Creating the GL context takes as long as the game's loading, so the two run side by side. The context
  // is let go here, and the first drawing on the game's thread takes it up.
  static std::unique_ptr<SdlWindow> OpenAside(int width, int height) {
    std::unique_ptr<SdlWindow> window = SdlWindow::OpenOffscreen(width, height);
    if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window->Handle(), nullptr);
    // SDL frees what it keeps for a thread only for threads of its own.
    SDL_TLSCleanup();
    return window;
  }

  int _width;
  int _height;
  std::future<std::unique_ptr<SdlWindow>> _opening;
};

class WindowDisplay final : public DesktopDisplay {
 public:
  WindowDisplay(const std::string& title, const std::string& iconPath) {
    PrepareAhead();
    _window = SdlWindow::OpenOnDesktop(title);
    try {
      _window->SetIcon(*LoadSvgFile(iconPath, _paintings));
    } catch (const std::exception& failure) {
      Log::Error(failure.what());
    }
  }

  Vec2 PixelSize() const override { return _window->PixelSize(); }
  void Resize(int width, int height) override { SDL_SetWindowSize(_window->Handle(), width, height); }
  void SetTyping(bool typing) override { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

  std::optional<DisplayEvent> PollEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  void Present(const DrawList& frame) override {
    if (!_minimised) DesktopDisplay::Present(frame);
    // Some drivers ignore the request to wait for the refresh, and the game would spin.
    std::this_thread::sleep_until(_lastFrame + (_minimised ? 50ms : ShortestFrame()));
    _lastFrame = std::chrono::steady_clock::now();
  }

 private:
  // A little under the refresh period, so that a driver that does wait sets the pace.
  std::chrono::microseconds ShortestFrame() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window->Handle()), &mode);
    return 900'000us / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
  }

  static DisplayEvent Plain(EventType type, std::string text = {}) { return {type, {}, {}, std::move(text)}; }

  // The pointer is reported in points, which a dense screen has fewer of than pixels.
  DisplayEvent Pointer(EventType type, int x, int y, Vec2 wheel = {}) const {
    int width = 1;
    SDL_GetWindowSize(_window->Handle(), &width, nullptr);
    const float density = PixelSize().x / static_cast<float>(width);
    return {type, {static_cast<float>(x) * density, static_cast<float>(y) * density}, wheel, {}};
  }

  std::optional<DisplayEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return Pointer(event.button.state == SDL_PRESSED ? EventType::PointerDown : EventType::PointerUp,
                       event.button.x, event.button.y);
      case SDL_MOUSEMOTION:
        return Pointer(EventType::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL:
        return Pointer(EventType::Wheel, event.wheel.mouseX, event.wheel.mouseY,
                       {event.wheel.preciseX, event.wheel.preciseY});
      case SDL_KEYDOWN:
        // A held Escape must not close one window after another.
        if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
        return Plain(EventType::KeyDown, SDL_GetKeyName(event.key.keysym.sym));
      case SDL_KEYUP:
        return Plain(EventType::KeyUp, SDL_GetKeyName(event.key.keysym.sym));
      case SDL_TEXTINPUT:
        return Plain(EventType::Text, event.text.text);
      case SDL_WINDOWEVENT:
        return Translate(event.window);
      case SDL_QUIT:
        return Plain(EventType::Quit);
      default:
        return std::nullopt;
    }
  }

  std::optional<DisplayEvent> Translate(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Plain(EventType::Resized);
    const bool minimised = (SDL_GetWindowFlags(_window->Handle()) & SDL_WINDOW_MINIMIZED) != 0;
    if (minimised == _minimised) return std::nullopt;
    _minimised = minimised;
    return Plain(minimised ? EventType::Minimised : EventType::Restored);
  }

  bool _minimised = false;
  std::chrono::steady_clock::time_point _lastFrame;
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, const std::string& iconPath) {
  return std::make_unique<WindowDisplay>(title, iconPath);
}

std::unique_ptr<Display> MakeOffscreenDisplay(int width, int height, OffscreenOpening opening) {
  return std::make_unique<OffscreenDisplay>(width, height, opening);
}

}  // namespace bw
