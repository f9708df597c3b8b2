#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace bw {

// Paintings of the game's own drawings, kept on disk between launches so that a start does not paint again
// what the last one painted. Each is filed under a digest of all it was made from: the drawing's bytes, its
// size in pixels and the painter's version, so changed art is painted anew and never shown stale. A painting
// whose file is damaged or gone is simply painted again, and the folder may be deleted at any time.
//
// Any thread may use it. Past a size, the paintings unused for longest are removed.
class PaintCache {
 public:
  explicit PaintCache(std::string folder);

  // The painting made from these bytes at this size, or nothing when there is none to trust.
  std::optional<Bitmap> Find(std::string_view source, int width, int height) const;
  // Failing to write only means painting again next time.
  void Keep(std::string_view source, int width, int height, const Bitmap& bitmap);

  const std::string& Folder() const { return _folder; }

 private:
  std::string PathFor(std::string_view source, int width, int height) const;
  void Trim();

  std::string _folder;
  std::once_flag _trimmed;
};

}  // namespace bw
