// The floor that the game's figures are measured against: a bare SDL window on the game's own backend,
// drawing one backdrop and 250 blended sprites a frame, with nothing of the game linked in.
//
// It says "ready" once its first frame is drawn, then answers one line to each command on its input:
//   draw N   draws N frames and answers the median frame in milliseconds
//   rss      answers the resident memory in megabytes
// It ends at the end of its input.

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int SPRITES = 250;
constexpr int SPRITE_SIDE = 96;

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* backdrop = nullptr;
  SDL_Texture* sprite = nullptr;
  void (*finish)() = nullptr;
  long frame = 0;
};

[[noreturn]] void Fail(const char* what) {
  std::cerr << "floor: " << what << ": " << SDL_GetError() << '\n';
  std::exit(1);
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height,
                         const std::vector<std::uint32_t>& pixels) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) Fail("Cannot make a texture");
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// A vertical gradient, opaque.
std::vector<std::uint32_t> BackdropPixels() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(WIDTH) * HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    const auto green = static_cast<std::uint32_t>(120 + 100 * y / HEIGHT);
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * WIDTH, WIDTH,
                0xff000000u | 90u << 16 | green << 8 | 60u);
  }
  return pixels;
}

// A disc with a soft edge, so that every sprite blends.
std::vector<std::uint32_t> SpritePixels() {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(SPRITE_SIDE) * SPRITE_SIDE);
  const float centre = SPRITE_SIDE / 2.0f;
  for (int y = 0; y < SPRITE_SIDE; ++y) {
    for (int x = 0; x < SPRITE_SIDE; ++x) {
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      const auto alpha = static_cast<std::uint32_t>(std::clamp((centre - distance) / 6, 0.0f, 1.0f) * 255);
      pixels[static_cast<std::size_t>(y) * SPRITE_SIDE + x] = alpha << 24 | 230u << 16 | 80u << 8 | 40u;
    }
  }
  return pixels;
}

// The game's own offscreen setting: SDL's offscreen video driver and its OpenGL ES 2 renderer.
Window Open() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video");
  Window window;
  window.window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
  if (!window.window) Fail("Cannot open a window");
  window.renderer = SDL_CreateRenderer(window.window, -1, 0);
  if (!window.renderer) Fail("Cannot draw in the window");
  window.finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  if (!window.finish) Fail("The renderer does not draw through OpenGL");
  window.backdrop = MakeTexture(window.renderer, WIDTH, HEIGHT, BackdropPixels());
  window.sprite = MakeTexture(window.renderer, SPRITE_SIDE, SPRITE_SIDE, SpritePixels());
  SDL_SetTextureBlendMode(window.sprite, SDL_BLENDMODE_BLEND);
  return window;
}

// The sprites drift, so that no frame is the same as the last.
void Draw(Window& window) {
  ++window.frame;
  SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 255);
  SDL_RenderClear(window.renderer);
  SDL_RenderCopy(window.renderer, window.backdrop, nullptr, nullptr);
  for (int i = 0; i < SPRITES; ++i) {
    const long step = window.frame + i * 37L;
    const SDL_FRect place{static_cast<float>(step * 3 % (WIDTH - SPRITE_SIDE)),
                          static_cast<float>((i * 97L + window.frame) % (HEIGHT - SPRITE_SIDE)), SPRITE_SIDE,
                          SPRITE_SIDE};
    SDL_RenderCopyF(window.renderer, window.sprite, nullptr, &place);
  }
  SDL_RenderPresent(window.renderer);
  window.finish();
}

double MedianFrameMilliseconds(Window& window, int frames) {
  std::vector<double> samples;
  for (int frame = 0; frame < std::max(frames, 1); ++frame) {
    const auto start = std::chrono::steady_clock::now();
    Draw(window);
    samples.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2));
  return samples[samples.size() / 2];
}

double ResidentMegabytes() {
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

int main() {
  Window window = Open();
  Draw(window);
  std::cout << "ready" << std::endl;
  for (std::string command; std::cin >> command;) {
    if (command == "draw") {
      int frames = 0;
      std::cin >> frames;
      std::cout << MedianFrameMilliseconds(window, frames) << std::endl;
    } else if (command == "rss") {
      std::cout << ResidentMegabytes() << std::endl;
    } else {
      std::cout << "unknown command " << command << std::endl;
    }
  }
  SDL_Quit();
  return 0;
}
