/*
 * Draws a caller's triangles with the picture and colour from the template, after checking on each
 * draw that the mesh is whole.
 */
#include "engine/widgets/mesh_graphic.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/binder.h"

namespace bw {

void MeshGraphic::Bind(Binder& bind) {
  Graphic::Bind(bind);
  std::string name;
  bind.Read(name, "picture");
  picture = BindPicture(bind, name);
  bind.Read(additive, "additive");
}

void MeshGraphic::Draw(Canvas& canvas) {
  const auto isVertex = [this](int index) {
    return index >= 0 && std::cmp_less(index, mesh.vertices.size());
  };
  if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex)) {
    // Emptied before throwing, so the next draw finds a valid, empty mesh instead of failing again
    // every frame.
    mesh = {};
    throw std::logic_error("The mesh of " + GetNode().Path() + " has a triangle without its corners");
  }
  canvas.DrawTriangles({.picture = picture.get(), .color = color, .additive = additive}, mesh.vertices,
                       mesh.triangles);
}

}  // namespace bw
