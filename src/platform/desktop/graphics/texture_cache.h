#pragma once

#include <SDL_render.h>

#include <unordered_map>
#include <vector>

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/desktop/graphics/paint_pool.h"
#include "platform/draw_list.h"

namespace bw {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Keeps each picture painted at about the size it is drawn at, within a memory budget.
//
// Sizes come in levels, four to a doubling. A picture is drawn from the nearest level at hand; another
// is painted only once it has been missed for several frames in a row, so a pulse or a pop-in paints
// nothing. Small pictures are painted larger than drawn, which keeps them crisp between pixels.
class TextureCache {
 public:
  // `accelerated` renderers smooth textures and take premultiplied pixels; SDL's software one does neither.
  TextureCache(SDL_Renderer* renderer, bool accelerated);

  void SetScreenSize(Vec2 pixels);
  // Does nothing once most of the budget is taken.
  void Preload(const Picture& picture, float scale);
  // The texture of each batch: null for plain colour and for a picture that is not ready. With `exact`
  // it waits until every picture is painted at its own level.
  const std::vector<SDL_Texture*>& Prepare(const DrawList& frame, bool exact);
  bool IsLoading() const { return _loading; }

 private:
  struct Painting {
    int level = 0;
    bool grey = false;
    std::size_t bytes = 0;
    long lastUsed = 0;
    // The job until its pixels are first drawn, then the texture.
    std::shared_ptr<PaintJob> job;
    Texture texture;

    bool IsReady() const { return !job || job->done; }
  };
  struct Miss {
    int level = 0;
    long firstFrame = 0;
    long lastFrame = 0;
  };
  struct Entry {
    std::weak_ptr<const Picture> picture;
    std::vector<Painting> paintings;
    std::vector<Miss> misses;
  };

  int LevelFor(const Picture& picture, float scale) const;
  Entry& EntryFor(const Picture& picture);
  static Painting* Nearest(Entry& entry, int level, bool grey, bool readyOnly);
  bool KeepsMissing(Entry& entry, int level) const;
  Painting& Order(const Picture& picture, int level, bool grey, bool now);
  void Anticipate(const NearbyPicture& nearby);
  void OrderFor(const DrawBatch& batch, bool exact);
  SDL_Texture* TextureFor(const DrawBatch& batch);
  void Upload(Painting& painting);
  void Evict();

  SDL_Renderer* _renderer;
  bool _accelerated;
  float _largestSide = 4096;
  float _screenArea = 0;
  std::size_t _budget = 0;
  std::size_t _bytes = 0;
  long _frame = 0;
  bool _loading = false;
  std::unordered_map<const Picture*, Entry> _entries;
  std::vector<std::shared_ptr<PaintJob>> _awaited;
  std::vector<SDL_Texture*> _textures;
  PaintPool _pool;
};

}  // namespace bw
