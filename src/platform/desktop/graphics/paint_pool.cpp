#include "platform/desktop/graphics/paint_pool.h"

#include <malloc.h>

#include <algorithm>

#include "platform/desktop/graphics/bitmaps.h"

namespace bw {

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
