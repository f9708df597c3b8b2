#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace bw {

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Rows of premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Anything that can be painted at any size: a drawing, a photo or a typeset text. It never changes
// once made, and holds no texture: the display paints it when it is first drawn.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  virtual ~Picture() = default;

  // Paints the whole picture stretched over the given size. Safe on any thread; throws on bad data.
  virtual Bitmap Paint(int width, int height) const = 0;

  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }

  std::string name;
  // The natural size, in units.
  Vec2 size;
  // The point it turns about, from (-0.5, -0.5) at its bottom left to (0.5, 0.5) at its top right.
  Vec2 pivot;
  // The borders that keep their size when it is stretched, in units.
  Insets slice;
  // Too quick to paint, and too plainly missed, to be left out of a frame.
  bool urgent = false;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace bw
