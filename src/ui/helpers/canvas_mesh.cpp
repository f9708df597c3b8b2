/*
 * Stretches a mesh so that its bounding box fills the node. SetMesh keeps the source and measures
 * its box, and OnPrepareDraw builds the drawn mesh from them; two further methods map a point from
 * source coordinates to the world and back.
 */
#include "ui/helpers/canvas_mesh.h"

#include <algorithm>

#include "base/json.h"
#include "engine/scene/binder.h"

namespace bw {

namespace {

Vec2 ReadPoint(const Json& pair) {
  return {pair[size_t{0}].AsFloat(), pair[1].AsFloat()};
}

// Along an axis on which the box is flat, everything lies in the middle.
Vec2 ShareOf(Vec2 offset, Vec2 box) {
  return {box.x == 0 ? 0 : offset.x / box.x, box.y == 0 ? 0 : offset.y / box.y};
}

}  // namespace

void CanvasMesh::Bind(Binder& bind) {
  MeshGraphic::Bind(bind);
  const auto& vertices = bind.Properties().GetArray("vertices");
  const auto& uv = bind.Properties().GetArray("uv");
  Mesh source{std::vector<Mesh::Vertex>(vertices.size()), bind.Properties().GetInts("triangles")};
  for (size_t i = 0; i < vertices.size(); ++i) {
    source.vertices[i].position = ReadPoint(vertices[i]);
    // A uv list shorter than the vertex list is ignored as a whole.
    if (uv.size() >= vertices.size()) source.vertices[i].uv = ReadPoint(uv[i]);
  }
  SetMesh(std::move(source));
}

void CanvasMesh::SetMesh(Mesh source) {
  _source = std::move(source);
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  const Vec2 first = _source.vertices.empty() ? Vec2() : _source.vertices[0].position;
  _bounds = {first, first};
  for (const auto& vertex : _source.vertices) {
    _bounds.min = {std::min(_bounds.min.x, vertex.position.x), std::min(_bounds.min.y, vertex.position.y)};
    _bounds.max = {std::max(_bounds.max.x, vertex.position.x), std::max(_bounds.max.y, vertex.position.y)};
  }
}

void CanvasMesh::OnPrepareDraw() {
  // Copied from the source each time, since stretching the drawn mesh again would compound the
  // scale.
  mesh = _source;
  for (auto& vertex : mesh.vertices) vertex.position = Stretch(vertex.position);
}

Vec2 CanvasMesh::Stretch(Vec2 vertex) const {
  // For a box from 10 to 30 and a node 100 wide, x = 15 gives (15 - 20) / 20 * 100 = -25, measured
  // from the middle.
  return ShareOf(vertex - _bounds.Center(), _bounds.Size()) * GetNode().ResolvedSize();
}

Vec2 CanvasMesh::TransformVertex(Vec2 vertex) const {
  return GetNode().ToWorld(Stretch(vertex));
}

Vec2 CanvasMesh::InverseTransformVertex(Vec2 world) const {
  // Undoes Stretch: in the same example, -25 gives 20 + (-25 / 100) * 20 = 15.
  return _bounds.Center() + ShareOf(GetNode().ToLocal(world), GetNode().ResolvedSize()) * _bounds.Size();
}

}  // namespace bw
