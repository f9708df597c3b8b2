#pragma once

#include "engine/widgets/mesh_graphic.h"

namespace bw {

// Draws a mesh with its bounding box stretched over the node. A template gives the mesh as "vertices" and
// "uv", lists of [x, y], and "triangles".
class CanvasMesh : public MeshGraphic {
 public:
  void SetMesh(Mesh source);
  // From the mesh's own space to the world's, and back.
  Vec2 TransformVertex(Vec2 vertex) const;
  Vec2 InverseTransformVertex(Vec2 world) const;

 private:
  void Bind(Binder& bind) override;
  void OnPrepareDraw() override;
  Vec2 Stretch(Vec2 vertex) const;

  Mesh _source;
  Rect _bounds;
};

}  // namespace bw
