#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/picture.h"

namespace bw {

// Paintings of the game's own drawings, kept on disk between launches so that a start does not paint again
// what the last one painted. Each is filed under a digest of all it was made from: the drawing's bytes, its
// size in pixels and the painter's version, so changed art is painted anew and never shown stale. A painting
// whose file is damaged or gone is simply painted again, and the folder may be deleted at any time.
//
// A start may read ahead: while the window opens, a thread of its own reads the paintings that the last
// start asked for before its first complete frame, and hands them out as they are asked for again. What is
// read ahead is filed and checked as any other painting, so it is never stale either.
//
// Any thread may use it. Past a size, the paintings unused for longest are removed.
class PaintCache {
 public:
  explicit PaintCache(std::string folder);
  ~PaintCache();
  PaintCache(const PaintCache&) = delete;
  PaintCache& operator=(const PaintCache&) = delete;

  // The painting made from these bytes at this size, or nothing when there is none to trust.
  std::optional<Bitmap> Find(std::string_view source, int width, int height) const;
  // Failing to write only means painting again next time.
  void Keep(std::string_view source, int width, int height, const Bitmap& bitmap);

  // Reads ahead what the last start asked for, and notes what this one asks for. Once a launch.
  void BeginStart();
  // The first frame is complete: what it asked for is kept for the next start, and what was read ahead for
  // nothing is let go.
  void EndStart();

  const std::string& Folder() const { return _folder; }

 private:
  struct ReadAhead {
    bool done = false;
    std::optional<Bitmap> bitmap;
  };

  std::string NameFor(std::string_view source, int width, int height) const;
  std::optional<Bitmap> TakeReadAhead(const std::string& name) const;
  void ReadAheadOf(const std::vector<std::string>& names, const std::stop_token& stop);
  void Trim();

  std::string _folder;
  std::once_flag _trimmed;
  mutable std::mutex _mutex;
  mutable std::condition_variable _readAhead;
  bool _starting = false;
  bool _started = false;
  std::vector<std::string> _lastStart;
  mutable std::vector<std::string> _asked;
  mutable std::unordered_set<std::string> _askedNames;
  mutable std::unordered_map<std::string, ReadAhead> _ahead;
  // Last, so that it ends before anything that it uses.
  std::jthread _reader;
};

}  // namespace bw
