#include "platform/desktop/graphics/paint_pool.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/desktop/graphics/bitmaps.h"

namespace bw {
namespace {

// In pixels, the right and bottom edges excluded.
struct Part {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What of the bitmap is not wholly clear, widened by the pixel on each side that smoothing reaches from, or
// nothing. It is found from the edges inwards, so that an opaque picture costs next to nothing.
std::optional<Part> ShownPart(const Bitmap& bitmap, bool premultiplied) {
  const int width = bitmap.width;
  const int height = bitmap.height;
  // With premultiplied blending even a clear pixel adds its colour.
  const std::uint32_t shown = premultiplied ? 0xffffffff : 0xff000000;
  const auto clear = [&](int x, int y) {
    return (bitmap.pixels[static_cast<std::size_t>(y) * width + x] & shown) == 0;
  };
  const auto clearRow = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (!clear(x, y)) return false;
    }
    return true;
  };
  int top = 0;
  while (top < height && clearRow(top)) ++top;
  if (top == height) return std::nullopt;
  int bottom = height - 1;
  while (clearRow(bottom)) --bottom;
  const auto clearColumn = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (!clear(x, y)) return false;
    }
    return true;
  };
  int left = 0;
  while (clearColumn(left)) ++left;
  int right = width - 1;
  while (clearColumn(right)) --right;
  return Part{std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 2, width),
              std::min(bottom + 2, height)};
}

// The part that lies within the reach, widened by the pixel that smoothing reaches from, or nothing.
std::optional<Part> Within(const std::optional<Part>& part, const Bitmap& bitmap, const Rect& reach) {
  if (!part) return part;
  const auto w = static_cast<float>(bitmap.width);
  const auto h = static_cast<float>(bitmap.height);
  const Part within{std::max(part->left, static_cast<int>(std::floor(reach.min.x * w)) - 1),
                    std::max(part->top, static_cast<int>(std::floor(reach.min.y * h)) - 1),
                    std::min(part->right, static_cast<int>(std::ceil(reach.max.x * w)) + 1),
                    std::min(part->bottom, static_cast<int>(std::ceil(reach.max.y * h)) + 1)};
  if (within.left >= within.right || within.top >= within.bottom) return std::nullopt;
  return within;
}

// The part of the bitmap framed by copies of its edge pixels.
Bitmap Framed(const Bitmap& bitmap, const Part& part) {
  constexpr int EDGE = PaintJob::EDGE;
  const int inside = part.right - part.left;
  Bitmap framed{inside + 2 * EDGE, part.bottom - part.top + 2 * EDGE, {}};
  framed.pixels.resize(static_cast<std::size_t>(framed.width) * framed.height);
  for (int y = 0; y < framed.height; ++y) {
    const std::uint32_t* row =
        bitmap.pixels.data() +
        static_cast<std::size_t>(std::clamp(part.top + y - EDGE, part.top, part.bottom - 1)) * bitmap.width +
        part.left;
    std::uint32_t* out = framed.pixels.data() + static_cast<std::size_t>(y) * framed.width;
    std::fill_n(out, EDGE, row[0]);
    std::copy_n(row, inside, out + EDGE);
    std::fill_n(out + EDGE + inside, EDGE, row[inside - 1]);
  }
  return framed;
}

}  // namespace

void PaintJob::Run() {
  try {
    Bitmap painted = picture->Paint(width, height);
    if (grey) MakeGrey(painted);
    if (!premultiplied) Unpremultiply(painted);
    // A wholly clear painting keeps one of its pixels, so that it is drawn, as nothing, like any other.
    const std::optional<Part> shown = Within(ShownPart(painted, premultiplied), painted, reach);
    const Part part = shown.value_or(Part{0, 0, 1, 1});
    const int cutWidth = part.right - part.left;
    const int cutHeight = part.bottom - part.top;
    const auto w = static_cast<float>(painted.width);
    const auto h = static_cast<float>(painted.height);
    seen = shown ? Rect{{static_cast<float>(part.left) / w, static_cast<float>(part.top) / h},
                        {static_cast<float>(part.right) / w, static_cast<float>(part.bottom) / h}}
                 : Rect{};
    if (cutWidth == painted.width && cutHeight == painted.height && !MayShare()) {
      bitmap = std::move(painted);
    } else {
      bitmap = Framed(painted, part);
      framed = true;
      left = part.left;
      top = part.top;
    }
  } catch (const std::exception& failure) {
    error = "Cannot paint the picture " + picture->name + ": " + failure.what();
  }
  picture.reset();
  done = true;
}

bool PaintJob::MayShare() const {
  return std::max(width, height) <= longestShared && width * height <= largestSharedArea;
}

PaintPool::PaintPool() {
#ifdef M_MMAP_THRESHOLD
  // Left alone, glibc learns to keep freed bitmaps in each worker's heap, and memory creeps up with every
  // landscape painted. A fixed threshold hands them back to the system. It takes in the bitmaps of icons
  // and buttons and the driver's textures made from them, whose holes would otherwise stay resident until
  // the next screen; lower, it would take in the blocks the driver makes and frees in every frame.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  // Each worker keeps the heap glibc gives it. One heap for every thread held about 3 MB less, but the game's
  // thread then waited on that heap's lock while the store's writer, which runs behind the game, held it,
  // and a win's frame took up to a millisecond longer.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 3u);
  for (unsigned i = 0; i < count; ++i)
    _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void PaintPool::Add(std::shared_ptr<PaintJob> job) {
  const std::lock_guard lock(_mutex);
  // What the cache has let go of meanwhile, as in a long fling across the map, is not worth painting.
  std::erase_if(_waiting, [](const auto& waiting) { return waiting.use_count() == 1; });
  _waiting.push_back(std::move(job));
  _added.notify_one();
}

void PaintPool::Hurry(const std::shared_ptr<PaintJob>& job) {
  const std::lock_guard lock(_mutex);
  if (std::erase(_waiting, job) > 0) _hurried.push_back(job);
}

void PaintPool::WaitFor(const PaintJob& job, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(_mutex);
  _finished.wait_until(lock, deadline, [&job] { return job.done.load(); });
}

void PaintPool::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  const auto hasWork = [this] { return !_hurried.empty() || !_waiting.empty(); };
  while (_added.wait(lock, stop, hasWork) && !stop.stop_requested()) {
    auto& queue = _hurried.empty() ? _waiting : _hurried;
    const std::shared_ptr<PaintJob> job = std::move(queue.front());
    queue.pop_front();
    lock.unlock();
    job->Run();
    lock.lock();
    _finished.notify_all();
  }
}

}  // namespace bw
