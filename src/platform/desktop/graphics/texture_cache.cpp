#include "platform/desktop/graphics/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

// Sixteen levels to a doubling keep a painting within 5% of the size that it is drawn at, where four let a
// backdrop or a piece be painted up to a fifth larger on each side, and hold that much more memory. A
// painting serves for a quarter of a doubling either way, as many levels as four to a doubling gave one.
constexpr float LEVELS_PER_DOUBLING = 16;
constexpr int LEVEL_TOLERANCE = 4;
constexpr long MISSES_BEFORE_REPAINTING = 8;
constexpr float OVERSAMPLING = 1.5f;
// Above this many pixels a picture is scenery, and not worth the memory of oversampling.
constexpr float SMALL_AREA = 400 * 400;
// A short wait spares most pictures that nobody preloaded from appearing a frame late.
constexpr auto FRAME_PATIENCE = 6ms;
// Without its backdrop a new screen would flash black; it is better that the old one stays a moment longer.
constexpr auto BACKDROP_PATIENCE = 400ms;
constexpr float BACKDROP_SHARE = 0.9f;
// A backdrop that covers a screen narrower than itself is drawn only in part, and only that part is kept,
// with a little to spare so that a small shift is not painted again.
constexpr float REACH_SPARE = 0.02f;
constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr auto CAPTURE_PATIENCE = 10min;
constexpr long FRAMES_BETWEEN_SWEEPS = 120;
// The texture budget, in screenfuls, but never less than a small window needs for its scenery. A painting
// that was let go comes back from the disk's cache of paintings, so the budget need not hold a whole map.
// It holds a level with its windows and the loading screen before it; what was drawn longer ago is read
// back behind the next loading screen rather than kept resident all through play.
constexpr std::size_t SCREENS_OF_TEXTURES = 6;
constexpr std::size_t SMALLEST_BUDGET = std::size_t{20} << 20;
constexpr int EDGE = PaintJob::EDGE;
// The pages that small paintings share: a level's pieces, its head-up display and its mascot's parts fit in
// two or three. A painting larger than a sixth of a page would gain little, and leave no room for the many
// small ones.
constexpr int PAGE_SIDE = 1024;
constexpr std::size_t PAGE_BYTES = std::size_t{PAGE_SIDE} * PAGE_SIDE * 4;
constexpr std::size_t MOST_PAGES = 3;
constexpr int LONGEST_SHARED = PAGE_SIDE - 2 * EDGE;
constexpr int LARGEST_SHARED_AREA = PAGE_SIDE * PAGE_SIDE / 6;

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

std::size_t BytesOf(const ShelfPacker::Place& place) {
  return static_cast<std::size_t>(place.width) * place.height * 4;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool accelerated)
    : _renderer(renderer), _accelerated(accelerated) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    _largestSide = std::min(_largestSide, static_cast<float>(info.max_texture_width));
  }
}

void TextureCache::SetScreenSize(Vec2 pixels) {
  _screenArea = pixels.x * pixels.y;
  _budget = std::max(SMALLEST_BUDGET, static_cast<std::size_t>(_screenArea) * 4 * SCREENS_OF_TEXTURES);
}

void TextureCache::Preload(const Picture& picture, float scale) {
  if (_bytes > _budget / 4 * 3) return;
  const int level = LevelFor(picture, scale);
  const Painting* nearest = Nearest(EntryFor(picture), level, false, false, WHOLE);
  if (!nearest || std::abs(nearest->level - level) > LEVEL_TOLERANCE)
    Order(picture, level, false, false, WHOLE);
}

const std::vector<TextureRegion>& TextureCache::Prepare(const DrawList& frame, bool exact) {
  ++_frame;
  _reaches.clear();
  for (const DrawBatch& batch : frame.batches) {
    _reaches.push_back(batch.picture ? ReachOf(frame, batch) : WHOLE);
    if (batch.picture) OrderFor(batch, _reaches.back(), exact);
  }
  if (!exact)
    std::ranges::for_each(frame.nearby, [this](const NearbyPicture& nearby) { Anticipate(nearby); });
  const auto start = std::chrono::steady_clock::now();
  for (const auto& job : _awaited) {
    const bool backdrop = static_cast<float>(job->width * job->height) > _screenArea * BACKDROP_SHARE;
    _pool.WaitFor(*job, start + (exact ? CAPTURE_PATIENCE : backdrop ? BACKDROP_PATIENCE : FRAME_PATIENCE));
  }
  _awaited.clear();
  _keptForUploads.reset();

  _loading = false;
  _chosen.clear();
  for (std::size_t i = 0; i < frame.batches.size(); ++i) {
    const DrawBatch& batch = frame.batches[i];
    _chosen.push_back(batch.picture ? PaintingFor(batch, _reaches[i]) : nullptr);
  }
  // Uploads come once every painting of the frame is marked as used, since a full page gives the place of
  // a painting that this frame does not draw to the new one.
  for (Painting* painting : _chosen) {
    if (painting && painting->job) Upload(*painting);
  }
  _textures.clear();
  for (const Painting* painting : _chosen)
    _textures.push_back(painting ? RegionOf(*painting) : TextureRegion{});
  if (_bytes > _budget || _lettingGo || _frame % FRAMES_BETWEEN_SWEEPS == 0) Evict();
  return _textures;
}

int TextureCache::LevelFor(const Picture& picture, float scale) const {
  if (_accelerated && picture.size.x * picture.size.y * scale * scale < SMALL_AREA) scale *= OVERSAMPLING;
  const float longest = std::max(picture.size.x, picture.size.y);
  const float wanted = std::ceil(std::log2(std::max(scale, 4 / longest)) * LEVELS_PER_DOUBLING);
  const float largest = std::floor(std::log2(_largestSide / longest) * LEVELS_PER_DOUBLING);
  return static_cast<int>(std::fmin(wanted, largest));
}

TextureCache::Entry& TextureCache::EntryFor(const Picture& picture) {
  Entry& entry = _entries[&picture];
  if (entry.picture.expired()) {
    for (Painting& painting : entry.paintings) Release(painting);
    entry = {picture.weak_from_this(), {}, {}};
  }
  return entry;
}

TextureCache::Painting* TextureCache::Nearest(Entry& entry, int level, bool grey, bool readyOnly,
                                              const Rect& reach) {
  Painting* nearest = nullptr;
  for (Painting& painting : entry.paintings) {
    if (painting.grey != grey || (readyOnly && !painting.IsReady()) || !Holds(painting.reach, reach))
      continue;
    if (!nearest || std::abs(painting.level - level) < std::abs(nearest->level - level)) nearest = &painting;
  }
  return nearest;
}

bool TextureCache::KeepsMissing(Entry& entry, int level) const {
  std::erase_if(entry.misses, [this](const Miss& miss) { return miss.lastFrame < _frame - 1; });
  const auto miss = std::ranges::find(entry.misses, level, &Miss::level);
  if (miss == entry.misses.end()) {
    entry.misses.push_back({level, _frame, _frame});
    return false;
  }
  miss->lastFrame = _frame;
  return _frame - miss->firstFrame >= MISSES_BEFORE_REPAINTING;
}

TextureCache::Painting& TextureCache::Order(const Picture& picture, int level, bool grey, bool now,
                                            const Rect& reach) {
  const float scale = std::exp2(static_cast<float>(level) / LEVELS_PER_DOUBLING);
  auto job = std::make_shared<PaintJob>();
  job->picture = picture.shared_from_this();
  job->width = std::max(1, static_cast<int>(std::lround(picture.size.x * scale)));
  job->height = std::max(1, static_cast<int>(std::lround(picture.size.y * scale)));
  job->grey = grey;
  job->premultiplied = _accelerated;
  if (!Holds(reach, WHOLE)) {
    job->reach = {{std::max(reach.min.x - REACH_SPARE, 0.f), std::max(reach.min.y - REACH_SPARE, 0.f)},
                  {std::min(reach.max.x + REACH_SPARE, 1.f), std::min(reach.max.y + REACH_SPARE, 1.f)}};
  }
  if (PAGE_SIDE <= _largestSide) {
    job->longestShared = LONGEST_SHARED;
    job->largestSharedArea = LARGEST_SHARED_AREA;
  }
  const std::size_t bytes = static_cast<std::size_t>(job->width) * job->height * 4;
  _bytes += bytes;
  if (now) {
    job->Run();
  } else {
    _pool.Add(job);
  }
  const Rect kept = job->reach;
  Painting& painting =
      EntryFor(picture).paintings.emplace_back(Painting{level, grey, bytes, _frame, std::move(job), nullptr});
  painting.reach = kept;
  return painting;
}

void TextureCache::Anticipate(const NearbyPicture& nearby) {
  const int level = LevelFor(*nearby.picture, nearby.scale);
  Painting* painting = Nearest(EntryFor(*nearby.picture), level, false, false, WHOLE);
  if (!painting) painting = &Order(*nearby.picture, level, false, false, WHOLE);
  painting->lastUsed = _frame;
}

// Only a picture as large as the screen is worth the look at its vertices.
Rect TextureCache::ReachOf(const DrawList& frame, const DrawBatch& batch) const {
  const Vec2 size = batch.picture->size * batch.scale;
  if (size.x * size.y <= _screenArea * BACKDROP_SHARE || batch.indexCount == 0) return WHOLE;
  Rect reach{{1, 1}, {0, 0}};
  for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
    const Vec2 uv = frame.vertices[frame.indices[i]].uv;
    reach = {{std::min(reach.min.x, Clamp01(uv.x)), std::min(reach.min.y, Clamp01(uv.y))},
             {std::max(reach.max.x, Clamp01(uv.x)), std::max(reach.max.y, Clamp01(uv.y))}};
  }
  return reach;
}

// A picture drawn in one part and then in another is painted whole from then on, so that a part that moves
// is not painted again and again.
void TextureCache::OrderFor(const DrawBatch& batch, Rect reach, bool exact) {
  const Picture& picture = *batch.picture;
  Entry& entry = EntryFor(picture);
  const int level = LevelFor(picture, batch.scale);
  Painting* painting = Nearest(entry, level, batch.grey, false, reach);
  const bool first = !painting;
  if (first && !entry.paintings.empty()) reach = WHOLE;
  if (exact) {
    if (first || painting->level != level) painting = &Order(picture, level, batch.grey, false, reach);
  } else if (first) {
    painting = &Order(picture, LevelFor(picture, std::max(batch.scale, batch.restScale)), batch.grey,
                      picture.urgent, reach);
  } else if (std::abs(painting->level - level) > LEVEL_TOLERANCE && KeepsMissing(entry, level)) {
    painting = &Order(picture, level, batch.grey, false, reach);
  }
  painting->lastUsed = _frame;
  if (painting->IsReady()) return;
  _pool.Hurry(painting->job);
  if (exact || first) _awaited.push_back(painting->job);
}

TextureCache::Painting* TextureCache::PaintingFor(const DrawBatch& batch, const Rect& reach) {
  Entry& entry = EntryFor(*batch.picture);
  const int level = LevelFor(*batch.picture, batch.scale);
  Painting* painting = Nearest(entry, level, batch.grey, true, reach);
  if (!painting) painting = Nearest(entry, level, !batch.grey, true, reach);
  if (!painting) _loading = true;
  if (painting) painting->lastUsed = _frame;
  return painting;
}

// A painting that was cut has its top left corner outside what the texture holds of it, but nothing outside
// the part cut out is drawn.
TextureRegion TextureCache::RegionOf(const Painting& painting) const {
  const ShelfPacker::Place& place = painting.place;
  const auto width = static_cast<float>(painting.page ? PAGE_SIDE : place.width);
  const auto height = static_cast<float>(painting.page ? PAGE_SIDE : place.height);
  return {painting.page ? painting.page->texture.get() : painting.texture.get(),
          {static_cast<float>(place.x + painting.edge - painting.left) / width,
           static_cast<float>(place.y + painting.edge - painting.top) / height},
          {static_cast<float>(painting.width) / width, static_cast<float>(painting.height) / height},
          painting.seen};
}

// A painting that failed stays without a texture, so that it is reported once and not tried every frame.
void TextureCache::Upload(Painting& painting) {
  const std::shared_ptr<PaintJob> job = std::move(painting.job);
  if (!job->error.empty()) return Log::Error(job->error);
  const Bitmap& bitmap = job->bitmap;
  painting.seen = job->seen;
  painting.left = job->left;
  painting.top = job->top;
  painting.edge = job->framed ? EDGE : 0;
  painting.width = job->width;
  painting.height = job->height;
  if (Share(painting, *job)) return;
  painting.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height));
  if (!painting.texture) return Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
  SDL_UpdateTexture(painting.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
  SDL_SetTextureScaleMode(painting.texture.get(), SDL_ScaleModeLinear);
  painting.place = {0, 0, bitmap.width, bitmap.height};
  _bytes -= painting.bytes;
  painting.bytes = BytesOf(painting.place);
  _bytes += painting.bytes;
}

bool TextureCache::Share(Painting& painting, const PaintJob& job) {
  const Bitmap& bitmap = job.bitmap;
  if (!job.framed || !job.MayShare()) return false;
  Page* page = nullptr;
  const std::optional<ShelfPacker::Place> place = MakeRoom(page, bitmap.width, bitmap.height);
  if (!place) return false;
  const SDL_Rect rect{place->x, place->y, place->width, place->height};
  SDL_UpdateTexture(page->texture.get(), &rect, bitmap.pixels.data(), place->width * 4);
  _bytes -= painting.bytes;
  painting.bytes = 0;
  painting.page = page;
  painting.place = *place;
  _sharedBytes += BytesOf(*place);
  return true;
}

// A place on a page that has room, or on a new page while there are few, or else in place of paintings
// that this frame does not draw, the longest unused first.
std::optional<ShelfPacker::Place> TextureCache::MakeRoom(Page*& page, int width, int height) {
  for (const std::unique_ptr<Page>& candidate : _pages) {
    page = candidate.get();
    if (auto place = page->packer.Take(width, height)) return place;
  }
  if (_pages.size() < MOST_PAGES) {
    Texture texture(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      PAGE_SIDE, PAGE_SIDE));
    if (texture) {
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
      _pages.push_back(std::make_unique<Page>(Page{std::move(texture), ShelfPacker(PAGE_SIDE)}));
      _bytes += PAGE_BYTES;
      page = _pages.back().get();
      return page->packer.Take(width, height);
    }
  }
  std::vector<Painting*> idle;
  for (auto& item : _entries) {
    for (Painting& painting : item.second.paintings) {
      if (painting.page && painting.lastUsed < _frame) idle.push_back(&painting);
    }
  }
  std::ranges::sort(idle, {}, [](const Painting* painting) { return painting->lastUsed; });
  for (Painting* painting : idle) {
    page = painting->page;
    Release(*painting);
    painting->letGo = true;
    _lettingGo = true;
    if (auto place = page->packer.Take(width, height)) return place;
  }
  return std::nullopt;
}

void TextureCache::Release(Painting& painting) {
  _bytes -= painting.bytes;
  painting.bytes = 0;
  if (!painting.page) return;
  painting.page->packer.Give(painting.place);
  _sharedBytes -= BytesOf(painting.place);
  painting.page = nullptr;
}

// Drops the paintings of pictures that are gone and those whose place went to another, then those unused
// for longest until there is room to spare, and then the pages left empty.
void TextureCache::Evict() {
  std::vector<std::pair<long, std::size_t>> uses;
  for (const auto& [picture, entry] : _entries) {
    if (entry.picture.expired()) continue;
    for (const Painting& painting : entry.paintings) {
      if (!painting.letGo)
        uses.emplace_back(painting.lastUsed, painting.page ? BytesOf(painting.place) : painting.bytes);
    }
  }
  std::ranges::sort(uses, std::greater());
  const std::size_t room = _bytes > _budget ? _budget / 8 * 7 : _budget;
  long oldestKept = 0;
  // What no painting fills of the pages is held whatever is dropped.
  std::size_t kept = _pages.size() * PAGE_BYTES - _sharedBytes;
  for (const auto& [lastUsed, bytes] : uses) {
    kept += bytes;
    if (kept <= room) continue;
    oldestKept = std::min(lastUsed + 1, _frame);
    break;
  }

  for (auto& item : _entries) {
    Entry& entry = item.second;
    std::erase_if(entry.paintings, [&](Painting& painting) {
      const bool drop = painting.letGo || entry.picture.expired() || painting.lastUsed < oldestKept;
      if (drop) Release(painting);
      return drop;
    });
  }
  std::erase_if(_entries, [](const auto& item) { return item.second.paintings.empty(); });
  std::erase_if(_pages, [this](const std::unique_ptr<Page>& page) {
    const bool empty = page->packer.IsEmpty();
    if (empty) _bytes -= PAGE_BYTES;
    return empty;
  });
  _lettingGo = false;
}

}  // namespace bw
