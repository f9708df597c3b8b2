#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/widgets/graphic.h"
#include "platform/picture.h"

namespace bw {

struct Mesh {
  using Vertex = CanvasVertex;

  std::vector<Vertex> vertices;
  // Three vertex indices a triangle.
  std::vector<int> triangles;
};

// Draws triangles in its node's own space, textured with "picture".
class MeshGraphic : public Graphic {
 public:
  void Draw(Canvas& canvas) override;

  Mesh mesh;
  PicturePtr picture;
  bool additive = false;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace bw
