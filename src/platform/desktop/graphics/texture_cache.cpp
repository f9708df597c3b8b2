#include "platform/desktop/graphics/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

constexpr float LEVELS_PER_DOUBLING = 4;
constexpr int LEVEL_TOLERANCE = 1;
constexpr long MISSES_BEFORE_REPAINTING = 8;
constexpr float OVERSAMPLING = 1.5f;
// Above this many pixels a picture is scenery, and not worth the memory of oversampling.
constexpr float SMALL_AREA = 400 * 400;
// A short wait spares most pictures that nobody preloaded from appearing a frame late.
constexpr auto FRAME_PATIENCE = 6ms;
// Without its backdrop a new screen would flash black; it is better that the old one stays a moment longer.
constexpr auto BACKDROP_PATIENCE = 400ms;
constexpr float BACKDROP_SHARE = 0.9f;
constexpr auto CAPTURE_PATIENCE = 10min;
constexpr long FRAMES_BETWEEN_SWEEPS = 120;
// The texture budget, in screenfuls, but never less than a small window needs for its scenery. A painting
// that was let go comes back from the disk's cache of paintings, so the budget need not hold a whole map.
constexpr std::size_t SCREENS_OF_TEXTURES = 8;
constexpr std::size_t SMALLEST_BUDGET = std::size_t{32} << 20;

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
  const Painting* nearest = Nearest(EntryFor(picture), level, false, false);
  if (!nearest || std::abs(nearest->level - level) > LEVEL_TOLERANCE) Order(picture, level, false, false);
}

const std::vector<SDL_Texture*>& TextureCache::Prepare(const DrawList& frame, bool exact) {
  ++_frame;
  for (const DrawBatch& batch : frame.batches) {
    if (batch.picture) OrderFor(batch, exact);
  }
  if (!exact)
    std::ranges::for_each(frame.nearby, [this](const NearbyPicture& nearby) { Anticipate(nearby); });
  const auto start = std::chrono::steady_clock::now();
  for (const auto& job : _awaited) {
    const bool backdrop = static_cast<float>(job->width * job->height) > _screenArea * BACKDROP_SHARE;
    _pool.WaitFor(*job, start + (exact ? CAPTURE_PATIENCE : backdrop ? BACKDROP_PATIENCE : FRAME_PATIENCE));
  }
  _awaited.clear();

  _loading = false;
  _textures.clear();
  for (const DrawBatch& batch : frame.batches)
    _textures.push_back(batch.picture ? TextureFor(batch) : nullptr);
  if (_bytes > _budget || _frame % FRAMES_BETWEEN_SWEEPS == 0) Evict();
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
    for (const Painting& painting : entry.paintings) _bytes -= painting.bytes;
    entry = {picture.weak_from_this(), {}, {}};
  }
  return entry;
}

TextureCache::Painting* TextureCache::Nearest(Entry& entry, int level, bool grey, bool readyOnly) {
  Painting* nearest = nullptr;
  for (Painting& painting : entry.paintings) {
    if (painting.grey != grey || (readyOnly && !painting.IsReady())) continue;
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

TextureCache::Painting& TextureCache::Order(const Picture& picture, int level, bool grey, bool now) {
  const float scale = std::exp2(static_cast<float>(level) / LEVELS_PER_DOUBLING);
  auto job = std::make_shared<PaintJob>();
  job->picture = picture.shared_from_this();
  job->width = std::max(1, static_cast<int>(std::lround(picture.size.x * scale)));
  job->height = std::max(1, static_cast<int>(std::lround(picture.size.y * scale)));
  job->grey = grey;
  job->premultiplied = _accelerated;
  const std::size_t bytes = static_cast<std::size_t>(job->width) * job->height * 4;
  _bytes += bytes;
  if (now) {
    job->Run();
  } else {
    _pool.Add(job);
  }
  return EntryFor(picture).paintings.emplace_back(
      Painting{level, grey, bytes, _frame, std::move(job), nullptr});
}

void TextureCache::Anticipate(const NearbyPicture& nearby) {
  const int level = LevelFor(*nearby.picture, nearby.scale);
  Painting* painting = Nearest(EntryFor(*nearby.picture), level, false, false);
  if (!painting) painting = &Order(*nearby.picture, level, false, false);
  painting->lastUsed = _frame;
}

void TextureCache::OrderFor(const DrawBatch& batch, bool exact) {
  const Picture& picture = *batch.picture;
  Entry& entry = EntryFor(picture);
  const int level = LevelFor(picture, batch.scale);
  Painting* painting = Nearest(entry, level, batch.grey, false);
  const bool first = !painting;
  if (exact) {
    if (first || painting->level != level) painting = &Order(picture, level, batch.grey, false);
  } else if (first) {
    painting = &Order(picture, LevelFor(picture, std::max(batch.scale, batch.restScale)), batch.grey,
                      picture.urgent);
  } else if (std::abs(painting->level - level) > LEVEL_TOLERANCE && KeepsMissing(entry, level)) {
    painting = &Order(picture, level, batch.grey, false);
  }
  painting->lastUsed = _frame;
  if (painting->IsReady()) return;
  _pool.Hurry(painting->job);
  if (exact || first) _awaited.push_back(painting->job);
}

SDL_Texture* TextureCache::TextureFor(const DrawBatch& batch) {
  Entry& entry = EntryFor(*batch.picture);
  const int level = LevelFor(*batch.picture, batch.scale);
  Painting* painting = Nearest(entry, level, batch.grey, true);
  if (!painting) painting = Nearest(entry, level, !batch.grey, true);
  if (!painting) {
    _loading = true;
    return nullptr;
  }
  if (painting->job) Upload(*painting);
  painting->lastUsed = _frame;
  return painting->texture.get();
}

// A painting that failed stays without a texture, so that it is reported once and not tried every frame.
void TextureCache::Upload(Painting& painting) {
  const std::shared_ptr<PaintJob> job = std::move(painting.job);
  if (!job->error.empty()) return Log::Error(job->error);
  painting.texture.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           job->width, job->height));
  if (!painting.texture) return Log::Error(std::string("Cannot make a texture: ") + SDL_GetError());
  SDL_UpdateTexture(painting.texture.get(), nullptr, job->bitmap.pixels.data(), job->width * 4);
  SDL_SetTextureScaleMode(painting.texture.get(), SDL_ScaleModeLinear);
}

// Drops the paintings of pictures that are gone, then those unused for longest until there is room to spare.
void TextureCache::Evict() {
  std::vector<std::pair<long, std::size_t>> uses;
  for (const auto& [picture, entry] : _entries) {
    if (entry.picture.expired()) continue;
    for (const Painting& painting : entry.paintings) uses.emplace_back(painting.lastUsed, painting.bytes);
  }
  std::ranges::sort(uses, std::greater());
  const std::size_t room = _bytes > _budget ? _budget / 8 * 7 : _budget;
  long oldestKept = 0;
  std::size_t kept = 0;
  for (const auto& [lastUsed, bytes] : uses) {
    kept += bytes;
    if (kept <= room) continue;
    oldestKept = std::min(lastUsed + 1, _frame);
    break;
  }

  for (auto& item : _entries) {
    Entry& entry = item.second;
    std::erase_if(entry.paintings, [&](const Painting& painting) {
      const bool drop = entry.picture.expired() || painting.lastUsed < oldestKept;
      if (drop) _bytes -= painting.bytes;
      return drop;
    });
  }
  std::erase_if(_entries, [](const auto& item) { return item.second.paintings.empty(); });
}

}  // namespace bw
