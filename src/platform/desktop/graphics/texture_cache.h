#pragma once

#include <SDL_render.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/graphics/bitmaps.h"
#include "platform/desktop/graphics/paint_pool.h"
#include "platform/desktop/graphics/shelf_packer.h"
#include "platform/draw_list.h"

namespace bw {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// Where a batch's picture lies: a whole texture of its own, or a part of a page that it shares.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  // The picture's top left corner and size in the texture, from 0 to 1.
  SDL_FPoint corner{0, 0};
  SDL_FPoint size{1, 1};
  // What of the picture is not wholly clear, from (0, 0) at its top left corner to (1, 1), widened by the
  // reach of smoothing: nothing drawn outside it shows.
  Rect seen{{0, 0}, {1, 1}};
};

// Keeps each picture painted at about the size it is drawn at, within a memory budget.
//
// Sizes come in levels, sixteen to a doubling. A picture is drawn from the nearest level at hand; another
// is painted only once it has been missed for several frames in a row, so a pulse or a pop-in paints
// nothing. Small pictures are painted larger than drawn, which keeps them crisp between pixels.
//
// Small paintings share a few large pages, since every change of texture between two runs of triangles
// costs the renderer a draw of its own. A texture holds only the part of a painting that is not clear,
// which a painting on a page has framed by a copy of its edge pixels, so that smoothing never reaches its
// neighbours. When the pages are full, the place of a painting that
// this frame does not draw goes to the new one; a painting that fits no page keeps a texture of its own.
class TextureCache {
 public:
  // `accelerated` renderers smooth textures and take premultiplied pixels; SDL's software one does neither.
  TextureCache(SDL_Renderer* renderer, bool accelerated);

  void SetScreenSize(Vec2 pixels);
  // Does nothing once most of the budget is taken.
  void Preload(const Picture& picture, float scale);
  // The texture of each batch: null for plain colour and for a picture that is not ready. With `exact`
  // it waits until every picture is painted at its own level.
  const std::vector<TextureRegion>& Prepare(const DrawList& frame, bool exact);
  bool IsLoading() const { return _loading; }
  // Memory that the next frame's textures are to be made in, held until its paintings are painted, so that
  // the painters do not take it.
  void KeepUntilUploads(std::shared_ptr<void> memory) { _keptForUploads = std::move(memory); }

 private:
  struct Page {
    Texture texture;
    ShelfPacker packer;
  };
  struct Painting {
    int level = 0;
    bool grey = false;
    // Counted in the budget: the painted pixels, then a texture of its own. On a page it is nothing, since
    // the page is counted whole.
    std::size_t bytes = 0;
    long lastUsed = 0;
    // The job until its pixels are first drawn, then the texture or the place on a page.
    std::shared_ptr<PaintJob> job;
    Texture texture;
    Page* page = nullptr;
    // On a page or in a texture of its own, with the frame of edge pixels if it has one.
    ShelfPacker::Place place;
    // Its place went to another painting, and it is dropped at the end of the frame.
    bool letGo = false;
    Rect seen{{0, 0}, {1, 1}};
    // What the texture holds of the painting: the corner of the part cut out, the width of the frame around
    // it, and the size of the whole painting, in pixels.
    int left = 0;
    int top = 0;
    int edge = 0;
    int width = 0;
    int height = 0;
    // What of the picture it holds, from 0 to 1.
    Rect reach{{0, 0}, {1, 1}};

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
  static Painting* Nearest(Entry& entry, int level, bool grey, bool readyOnly, const Rect& reach);
  bool KeepsMissing(Entry& entry, int level) const;
  Painting& Order(const Picture& picture, int level, bool grey, bool now, const Rect& reach);
  void Anticipate(const NearbyPicture& nearby);
  Rect ReachOf(const DrawList& frame, const DrawBatch& batch) const;
  void OrderFor(const DrawBatch& batch, Rect reach, bool exact);
  Painting* PaintingFor(const DrawBatch& batch, const Rect& reach);
  TextureRegion RegionOf(const Painting& painting) const;
  void Upload(Painting& painting);
  bool Share(Painting& painting, const PaintJob& job);
  std::optional<ShelfPacker::Place> MakeRoom(Page*& page, int width, int height);
  void Release(Painting& painting);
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
  std::shared_ptr<void> _keptForUploads;
  std::vector<std::unique_ptr<Page>> _pages;
  std::size_t _sharedBytes = 0;
  bool _lettingGo = false;
  std::vector<Rect> _reaches;
  std::vector<Painting*> _chosen;
  std::vector<TextureRegion> _textures;
  PaintPool _pool;
};

}  // namespace bw
