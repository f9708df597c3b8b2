#include "platform/desktop/graphics/sdl_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/desktop/graphics/leak_checks.h"

namespace bw {
namespace {

constexpr int TALLEST_WINDOW = 1600;
constexpr int ICON_SIDE = 128;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

Uint8 ToByte(float value) {
  return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// With premultiplied blending, a colour that has no alpha is simply added.
SDL_Color Premultiplied(Color color, Blend blend) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

SDL_Color Straight(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// How far back a batch looks for a run to join. A board's pieces lie a row or two apart in the drawing order.
constexpr std::size_t LOOK_BACK = 64;

Vec2 Min(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The pixels that a batch may touch.
Rect BoundsOf(const DrawList& frame, const DrawBatch& batch) {
  const Vec2 corner = frame.vertices[frame.indices[batch.firstIndex]].position;
  Rect bounds{corner, corner};
  for (const int index : std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount)) {
    bounds = {Min(bounds.min, frame.vertices[index].position),
              Max(bounds.max, frame.vertices[index].position)};
  }
  return {Max(bounds.min, batch.clip.min), Min(bounds.max, batch.clip.max)};
}

Vec2 Clamp(Vec2 uv) {
  return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

// A triangle cut by up to four lines.
struct Polygon {
  int count = 0;
  std::array<Vertex, 7> corners;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  return {a.position + (b.position - a.position) * t,
          a.uv + (b.uv - a.uv) * t,
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)}};
}

// Keeps the part of the polygon where `side`, which is linear, is not negative.
Polygon Keep(const Polygon& polygon, auto side) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vertex& a = polygon.corners[i];
    const Vertex& b = polygon.corners[(i + 1) % polygon.count];
    const float sideA = side(a);
    const float sideB = side(b);
    if (sideA >= 0) kept.corners[kept.count++] = a;
    if ((sideA >= 0) != (sideB >= 0)) kept.corners[kept.count++] = Between(a, b, sideA / (sideA - sideB));
  }
  return kept;
}

// The renderer spends as long on a clear pixel as on any other, so a triangle is cut down to the part of the
// picture that shows. Colour and place vary evenly over a triangle, so what is left is drawn as before.
Polygon CutDown(const Polygon& triangle, const Rect& seen) {
  Polygon polygon = Keep(triangle, [&](const Vertex& v) { return v.uv.x - seen.min.x; });
  polygon = Keep(polygon, [&](const Vertex& v) { return seen.max.x - v.uv.x; });
  polygon = Keep(polygon, [&](const Vertex& v) { return v.uv.y - seen.min.y; });
  return Keep(polygon, [&](const Vertex& v) { return seen.max.y - v.uv.y; });
}

SDL_Rect ToPixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::OpenOnDesktop(const std::string& title) {
  // Left to itself SDL falls back on a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      throw std::runtime_error("Cannot open a window: there is no display");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow(nullptr));
  SDL_Rect desktop{0, 0, 1280, 1024};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::min(desktop.h * 9 / 10, TALLEST_WINDOW);
  window->Create(title, height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                 SDL_RENDERER_PRESENTVSYNC);
  SDL_SetWindowMinimumSize(window->Handle(), 225, 400);
  return window;
}

std::unique_ptr<SdlWindow> SdlWindow::OpenOffscreen(int width, int height) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  std::unique_ptr<SdlWindow> window(new SdlWindow("offscreen"));
  window->Create("", width, height, 0, 0);
  // Only a renderer that draws through GL has a GL context current.
  if (SDL_GL_GetCurrentContext()) {
    window->_finishDrawing = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    window->ClearAhead();
  }
  return window;
}

SdlWindow::SdlWindow(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a window");
  SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
  _textures.reset();
  _renderer.reset();
  _window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Create(const std::string& title, int width, int height, Uint32 windowFlags,
                       Uint32 rendererFlags) {
  const ForeignAllocations driver;
  // Everything is drawn back to front, so a depth buffer, which SDL asks for by default, would only hold
  // a screenful of memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 windowFlags));
  if (!_window) Fail("Cannot open a window");
  _renderer.reset(SDL_CreateRenderer(_window.get(), -1, rendererFlags));
  if (!_renderer) _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!_renderer) Fail("Cannot draw in the window");
  _accelerated = SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend()) == 0;
  _textures = std::make_unique<TextureCache>(_renderer.get(), _accelerated);
  _textures->SetScreenSize(PixelSize());
}

// The driver's threads take the memory of the frame from the system as they first draw in it, a fault for
// each page, which they wait for one another to take. A clear sent now has them take it while the first
// frame is made, which clears it again.
void SdlWindow::ClearAhead() {
  const ForeignAllocations driver;
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(_renderer.get());
  SDL_RenderFlush(_renderer.get());
  if (const auto flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

Vec2 SdlWindow::PixelSize() const {
  int width = 1;
  int height = 1;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::SetIcon(const Picture& icon) {
  Bitmap bitmap = icon.Paint(ICON_SIDE, ICON_SIDE);
  Unpremultiply(bitmap);
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), ICON_SIDE, ICON_SIDE, 32, ICON_SIDE * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void SdlWindow::Present(const DrawList& frame, Vec2 size) {
  const ForeignAllocations driver;
  Draw(frame, size, false);
  SDL_RenderPresent(_renderer.get());
  if (_finishDrawing) _finishDrawing();
}

Bitmap SdlWindow::Capture(const DrawList& frame, Vec2 size) {
  const ForeignAllocations driver;
  Bitmap bitmap = BlankBitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  const Texture target(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         bitmap.width, bitmap.height));
  if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) Fail("Cannot capture the frame");
  Draw(frame, size, true);
  const int status = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetRenderTarget(_renderer.get(), nullptr);
  if (status != 0) Fail("Cannot capture the frame");
  for (std::uint32_t& pixel : bitmap.pixels) pixel |= 0xff000000;
  return bitmap;
}

void SdlWindow::Draw(const DrawList& frame, Vec2 size, bool exact) {
  _textures->SetScreenSize(size);
  const std::vector<TextureRegion>& regions = _textures->Prepare(frame, exact);
  const SDL_Color background = Straight(frame.background);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, 255);
  SDL_RenderClear(_renderer.get());
  GatherRuns(frame, regions);
  for (const Run& run : _runs) DrawRun(frame, regions, run);
}

// Each draw costs the renderer far more than its triangles do, so a batch joins an earlier one on the same
// texture, blend and clip when nothing drawn between them overlaps it. Small pictures share pages of
// textures, so that most of a frame joins a few runs.
void SdlWindow::GatherRuns(const DrawList& frame, const std::vector<TextureRegion>& regions) {
  _runs.clear();
  _nextInRun.assign(frame.batches.size(), -1);
  for (std::size_t i = 0; i < frame.batches.size(); ++i) {
    const DrawBatch& batch = frame.batches[i];
    if (batch.picture && !regions[i].texture) continue;
    const SDL_Rect clip = ToPixels(batch.clip);
    if (SDL_RectEmpty(&clip) || batch.indexCount == 0) continue;
    const SDL_BlendMode straight = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const Run run{regions[i].texture,
                  _accelerated ? PremultipliedBlend() : straight,
                  clip,
                  BoundsOf(frame, batch),
                  static_cast<int>(i),
                  static_cast<int>(i)};

    Run* into = nullptr;
    for (std::size_t back = 1; back <= std::min(LOOK_BACK, _runs.size()); ++back) {
      Run& earlier = _runs[_runs.size() - back];
      if (earlier.texture == run.texture && earlier.mode == run.mode &&
          SDL_RectEquals(&earlier.clip, &clip)) {
        into = &earlier;
        break;
      }
      if (Overlap(earlier.bounds, run.bounds)) break;
    }
    if (!into) {
      _runs.push_back(run);
      continue;
    }
    _nextInRun[into->last] = static_cast<int>(i);
    into->last = static_cast<int>(i);
    into->bounds = {Min(into->bounds.min, run.bounds.min), Max(into->bounds.max, run.bounds.max)};
  }
}

void SdlWindow::AddVertex(const Vertex& vertex, const TextureRegion& region, Blend blend) {
  const SDL_FPoint uv{region.corner.x + vertex.uv.x * region.size.x,
                      region.corner.y + vertex.uv.y * region.size.y};
  const SDL_Color color = _accelerated ? Premultiplied(vertex.color, blend) : Straight(vertex.color);
  _vertices.push_back({{vertex.position.x, vertex.position.y}, color, uv});
}

// A picture's rectangle, as two triangles that share a diagonal, stays two triangles when cut down to what
// shows, which spares the renderer the corners of the triangles that cutting each alone would make.
bool SdlWindow::AddCutQuad(const DrawList& frame, std::span<const int> indices, const TextureRegion& region,
                           Blend blend) {
  if (indices[3] != indices[0] || indices[4] != indices[2]) return false;
  std::array<Vertex, 4> corners;
  for (const auto [k, index] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 5}}) {
    corners[k] = frame.vertices[indices[index]];
    corners[k].uv = Clamp(corners[k].uv);
  }
  const std::array<Vertex, 4> given = corners;
  const auto& [a, b, c, d] = given;
  const auto same = [](Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  if (!same(a.color, b.color) || !same(a.color, c.color) || !same(a.color, d.color)) return false;
  // The corners' places must be an even map of their points of the picture.
  const Vec2 skew = a.position + c.position - b.position - d.position;
  if (std::abs(skew.x) > 0.01f || std::abs(skew.y) > 0.01f || a.uv + c.uv != b.uv + d.uv) return false;
  const Vec2 along = b.uv - a.uv;
  const Vec2 down = d.uv - a.uv;
  const bool upright = along.y == 0 && down.x == 0 && along.x != 0 && down.y != 0;
  const bool turned = along.x == 0 && down.y == 0 && along.y != 0 && down.x != 0;
  if (!upright && !turned) return false;

  const Rect part{Max(Min(a.uv, c.uv), region.seen.min), Min(Max(a.uv, c.uv), region.seen.max)};
  if (part.min.x >= part.max.x || part.min.y >= part.max.y) return true;
  for (Vertex& corner : corners) {
    const Vec2 uv{std::clamp(corner.uv.x, part.min.x, part.max.x),
                  std::clamp(corner.uv.y, part.min.y, part.max.y)};
    const Vec2 offset = uv - a.uv;
    const float s = upright ? offset.x / along.x : offset.y / along.y;
    const float t = upright ? offset.y / down.y : offset.x / down.x;
    corner.position = a.position + (b.position - a.position) * s + (d.position - a.position) * t;
    corner.uv = uv;
  }
  for (const int k : {0, 1, 2, 0, 2, 3}) AddVertex(corners[k], region, blend);
  return true;
}

void SdlWindow::DrawRun(const DrawList& frame, const std::vector<TextureRegion>& regions, const Run& run) {
  _vertices.clear();
  for (int i = run.first; i >= 0; i = _nextInRun[i]) {
    const DrawBatch& batch = frame.batches[i];
    const TextureRegion& region = regions[i];
    const bool whole = !batch.picture || Contains(region.seen, {{0, 0}, {1, 1}});
    const std::span indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      if (!whole && corner + 5 < indices.size() &&
          AddCutQuad(frame, indices.subspan(corner, 6), region, batch.blend)) {
        corner += 3;
        continue;
      }
      Polygon triangle{3, {}};
      for (std::size_t k = 0; k < 3; ++k) {
        triangle.corners[k] = frame.vertices[indices[corner + k]];
        // SDL drops the whole batch when rounding has pushed a coordinate off the picture.
        triangle.corners[k].uv = Clamp(triangle.corners[k].uv);
      }
      const Polygon kept = whole ? triangle : CutDown(triangle, region.seen);
      for (int k = 1; k + 1 < kept.count; ++k) {
        for (const int at : {0, k, k + 1}) AddVertex(kept.corners[at], region, batch.blend);
      }
    }
  }
  SDL_RenderSetClipRect(_renderer.get(), &run.clip);
  if (run.texture) {
    SDL_SetTextureBlendMode(run.texture, run.mode);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer.get(), run.mode);
  }
  SDL_RenderGeometry(_renderer.get(), run.texture, _vertices.data(), static_cast<int>(_vertices.size()),
                     nullptr, 0);
}

}  // namespace bw
