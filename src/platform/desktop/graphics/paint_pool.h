#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture.h"

namespace bw {

// One picture to be painted at one size. The results may be read once `done` is set.
struct PaintJob {
  PicturePtr picture;
  int width = 0;
  int height = 0;
  bool grey = false;
  bool premultiplied = true;

  Bitmap bitmap;
  std::string error;
  std::atomic<bool> done = false;

  void Run();
};

// Worker threads that paint pictures, so that the frame loop does not have to.
class PaintPool {
 public:
  PaintPool();

  void Add(std::shared_ptr<PaintJob> job);
  // Moves a job that has not begun ahead of all that were not hurried.
  void Hurry(const std::shared_ptr<PaintJob>& job);
  void WaitFor(const PaintJob& job, std::chrono::steady_clock::time_point deadline);

 private:
  void Work(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _added;
  std::condition_variable _finished;
  std::deque<std::shared_ptr<PaintJob>> _hurried;
  std::deque<std::shared_ptr<PaintJob>> _waiting;
  // Last, so that the threads end before anything that they use.
  std::vector<std::jthread> _workers;
};

}  // namespace bw
