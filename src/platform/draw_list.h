#pragma once

#include <vector>

#include "base/geometry.h"

namespace bw {

class Picture;

enum class Blend { Normal, Additive };

struct Vertex {
  // In pixels from the top left corner of the display.
  Vec2 position;
  // From (0, 0) at the picture's top left corner to (1, 1).
  Vec2 uv;
  Color color;
};

// A run of triangles that share a picture.
struct DrawBatch {
  // Null draws plain colour. Whoever built the list keeps the picture alive until it is drawn.
  const Picture* picture = nullptr;
  // Pixels to a unit of the picture as it is drawn now, and as it would be were nothing scaled. The
  // second lets a picture that pops in from nothing be painted once, at the size it is heading for.
  float scale = 1;
  float restScale = 1;
  Blend blend = Blend::Normal;
  bool grey = false;
  // In pixels.
  Rect clip;
  int firstIndex = 0;
  int indexCount = 0;
};

// A picture that lies just out of sight, and is worth painting before it scrolls in.
struct NearbyPicture {
  const Picture* picture = nullptr;
  float scale = 1;
};

// One frame, back to front.
struct DrawList {
  Color background{0, 0, 0, 1};
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  std::vector<NearbyPicture> nearby;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    nearby.clear();
  }
};

}  // namespace bw
