#pragma once

#include <memory>
#include <string>

#include "base/geometry.h"

namespace bw {

// What is known of a picture without rasterising it.
struct Picture {
  struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  // Unique: the file's stem for a built-in picture.
  std::string name;
  // A built-in picture has a path; a downloaded one has the bytes of its PNG, JPEG or SVG file.
  std::string path;
  std::string bytes;
  // In the units of the camera that it was drawn for.
  Vec2 size;
  // The parts that keep their size when the picture is stretched.
  Borders slice;
  // Measured like a node's pivot.
  Vec2 pivot;

  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
};

using PicturePtr = std::shared_ptr<const Picture>;

// Null when the bytes are no picture.
PicturePtr PictureFromBytes(std::string name, std::string bytes);

}  // namespace bw
