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
//
// Many pictures are mostly clear, as the parts of a figure that share one canvas are, so what is kept of a
// painting is only its part that shows, cut out on the painter's thread: the texture made from it is
// smaller, and often small enough to share a page.
struct PaintJob {
  // The copies of its edge pixels around a cut, so that smoothing, which reaches no farther than a pixel's
  // neighbour, never reaches what lies beside it in a texture.
  static constexpr int EDGE = 1;

  PicturePtr picture;
  int width = 0;
  int height = 0;
  bool grey = false;
  bool premultiplied = true;
  // The largest painting that may share a page. A larger one that shows whole keeps a texture of its own as
  // it was painted.
  int longestShared = 0;
  int largestSharedArea = 0;
  // What of the painting is drawn, from (0, 0) at its top left corner to (1, 1), as of a backdrop that
  // covers a narrower screen: what lies outside is cut off with what is clear.
  Rect reach{{0, 0}, {1, 1}};

  // The part of the painting that is not wholly clear, widened by the pixel on each side that smoothing
  // reaches from; when `framed`, it is cut out at `left` and `top`, in pixels, and framed by EDGE copies of
  // its edge pixels. `seen` is the same part from (0, 0) at the painting's top left corner to (1, 1):
  // nothing drawn outside it shows.
  Bitmap bitmap;
  bool framed = false;
  int left = 0;
  int top = 0;
  Rect seen{{0, 0}, {1, 1}};
  std::string error;
  std::atomic<bool> done = false;

  void Run();
  bool MayShare() const;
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
