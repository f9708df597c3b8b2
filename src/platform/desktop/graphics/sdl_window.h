#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/graphics/texture_cache.h"

namespace bw {

// An SDL window, on the desktop or on none, with what it takes to draw a frame in it.
class SdlWindow {
 public:
  // Both throw when there is nothing to draw on.
  static std::unique_ptr<SdlWindow> OpenOnDesktop(const std::string& title);
  static std::unique_ptr<SdlWindow> OpenOffscreen(int width, int height);
  ~SdlWindow();

  SDL_Window* Handle() const { return _window.get(); }
  TextureCache& Textures() { return *_textures; }
  Vec2 PixelSize() const;
  void SetIcon(const Picture& icon);

  void Present(const DrawList& frame, Vec2 size);
  Bitmap Capture(const DrawList& frame, Vec2 size);

 private:
  // Starts SDL's video on the named driver, or on the desktop's own when null.
  explicit SdlWindow(const char* driver);
  void Create(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);
  void ClearAhead();
  void Draw(const DrawList& frame, Vec2 size, bool exact);
  // Batches drawn as one, in the order they were gathered.
  struct Run {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_Rect clip{};
    Rect bounds;
    int first = 0;
    int last = 0;
  };
  void GatherRuns(const DrawList& frame, const std::vector<TextureRegion>& regions);
  void DrawRun(const DrawList& frame, const std::vector<TextureRegion>& regions, const Run& run);
  void AddVertex(const Vertex& vertex, const TextureRegion& region, Blend blend);
  bool AddCutQuad(const DrawList& frame, std::span<const int> indices, const TextureRegion& region,
                  Blend blend);

  Owned<SDL_Window, SDL_DestroyWindow> _window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
  std::unique_ptr<TextureCache> _textures;
  bool _accelerated = false;
  // Offscreen, nothing waits for a frame to be shown, and a software driver would queue frame after frame,
  // each holding the textures and vertices it uses. A window's swap waits for the frame; this does the same.
  void (*_finishDrawing)() = nullptr;
  std::vector<Run> _runs;
  // The batch after each in its run, or -1.
  std::vector<int> _nextInRun;
  std::vector<SDL_Vertex> _vertices;
};

}  // namespace bw
