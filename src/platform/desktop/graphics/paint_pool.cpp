#include "platform/desktop/graphics/paint_pool.h"

#include <malloc.h>

#include <algorithm>

#include "platform/desktop/graphics/bitmaps.h"

namespace bw {
namespace {

#ifdef M_ARENA_MAX
// Left alone, glibc gives each thread that allocates a heap of its own, and a painter's heap keeps the holes
// that painting leaves, since the trim at a screen change comes before the new screen's pictures are painted.
// In one heap for every thread those holes are filled by the next allocation of any thread. The number of
// heaps is fixed at the first allocation of a second thread, so it is set as the program loads.
[[maybe_unused]] const int ONE_HEAP = mallopt(M_ARENA_MAX, 1);
#endif

}  // namespace

void PaintJob::Run() {
  try {
    bitmap = picture->Paint(width, height);
    if (grey) MakeGrey(bitmap);
    if (!premultiplied) Unpremultiply(bitmap);
  } catch (const std::exception& failure) {
    error = "Cannot paint the picture " + picture->name + ": " + failure.what();
  }
  picture.reset();
  done = true;
}

PaintPool::PaintPool() {
#ifdef M_MMAP_THRESHOLD
  // Left alone, glibc learns to keep freed bitmaps in each worker's heap, and memory creeps up with every
  // landscape painted. A fixed threshold hands them back to the system. It takes in the bitmaps of icons
  // and buttons and the driver's textures made from them, whose holes would otherwise stay resident until
  // the next screen; lower, it would take in the blocks the driver makes and frees in every frame.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
