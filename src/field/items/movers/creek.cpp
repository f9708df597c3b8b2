/*
 * Builds one cell of a stream from its level data: the water, the leaf and, where the data has
 * one, a portal. A table of courses lists the ways through each shape, and both the turn of the
 * water's picture and the side of the portal are read from it. InitCreek stores the data before
 * anything else, because the portal's helpers read it back. From then on OnPrepareDraw keeps the
 * leaf on the creek or on its cargo.
 */
#include "field/items/movers/creek.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"
#include "field/field_tools.h"
#include "field/generation/field_generator.h"

namespace bw {
namespace {

using namespace Direction;

// One way through a shape, and how the water's picture is turned for it.
struct Course {
  CreekTile tile;
  ItemCoords entry;
  ItemCoords exit;
  float rotation;
  bool isMirrored = false;
};

// The two courses of a shape must stand next to each other, since CourseOf looks only at the first
// match and the one after it. Entry and exit are steps from the cell to its neighbours.
constexpr Course COURSES[] = {
    {CreekTile::Horizontal, RIGHT, LEFT, 180},   {CreekTile::Horizontal, LEFT, RIGHT, 0},
    {CreekTile::Vertical, UP, DOWN, 270},        {CreekTile::Vertical, DOWN, UP, 90},
    {CreekTile::UpLeft, RIGHT, DOWN, 180, true}, {CreekTile::UpLeft, DOWN, RIGHT, 90},
    {CreekTile::UpRight, DOWN, LEFT, 90, true},  {CreekTile::UpRight, LEFT, DOWN, 0},
    {CreekTile::DownLeft, UP, RIGHT, 270, true}, {CreekTile::DownLeft, RIGHT, UP, 180},
    {CreekTile::DownRight, LEFT, UP, 0, true},   {CreekTile::DownRight, UP, LEFT, 270},
};

ItemCoords StepOf(CreekDirection direction) {
  // The direction's value is the index, so this order must match that of CreekDirection.
  constexpr ItemCoords STEPS[] = {UP, DOWN, LEFT, RIGHT};
  return STEPS[static_cast<int>(direction)];
}

// For a direction that the shape does not take, the first of its two courses.
const Course& CourseOf(const CreekValue& data) {
  const Course* first = std::ranges::find(COURSES, data.tile, &Course::tile);
  // For UpLeft flowing down, first[1] leaves to the right and does not fit, so first[0], from
  // right to down, is taken.
  return first[1].exit == StepOf(data.direction) ? first[1] : first[0];
}

}  // namespace

void Creek::InitCreek(const CreekValue& data) {
  _data = data;
  const bool isStraight = data.tile == CreekTile::Horizontal || data.tile == CreekTile::Vertical;
  Node& water =
      Instantiate(isStraight ? "items/parts/creek_straight" : "items/parts/creek_corner", GetNode());
  const Course& course = CourseOf(data);
  water.rotation = course.rotation;
  // Flipping the picture lets one corner template serve both directions of flow.
  water.scale.y = course.isMirrored ? -1 : 1;
  // The leaf is a sibling, so that it floats over the water of the other cells too.
  _leaf = &Instantiate("items/parts/creek_leaf", *GetNode().Parent());
  if (HasPortal()) AddPortal();
}

void Creek::AddPortal() {
  Node& items = MyFieldController->FieldGenerator->ParentOf(ItemLayerType::Main);
  auto& portal = Instantiate<Image>("items/parts/creek_portal", items);
  const bool isExit = PortalType() == CreekPortalType::Out;
  portal.SetPicture(isExit ? "creek_portal_out" : "creek_portal_in");
  portal.GetNode().position = GetPortalPosition();
  // Unturned, the water passes it leftwards.
  portal.GetNode().rotation = FieldTools::HeadingOf(GetPortlalCoordsOffset() * (isExit ? 1 : -1));
}

ItemCoords Creek::Downstream() const {
  return Coords + StepOf(_data.direction);
}

ItemCoords Creek::GetPortlalCoordsOffset() const {
  const Course& course = CourseOf(_data);
  // A direction that the shape does not take gives a zero offset too, which puts the portal in the
  // middle of the cell.
  if (!HasPortal() || course.exit != StepOf(_data.direction)) return {};
  // The stream comes out of an Out portal, which therefore lies where the water enters the cell;
  // any other portal lies where the water leaves it.
  return PortalType() == CreekPortalType::Out ? course.entry : course.exit;
}

Vec2 Creek::GetPortalPosition() const {
  // Half the offset's position is half a cell only as long as GetLocalPosition puts cell (0, 0) at
  // the origin.
  return GetLocalPosition(Coords) + GetLocalPosition(GetPortlalCoordsOffset()) / 2;
}

void Creek::OnPrepareDraw() {
  // The position is copied unconverted, so the cargo's parent must share the space of the leaf's
  // parent.
  const Node& followed = _cargo ? _cargo->GetNode() : GetNode();
  _leaf->position = followed.position;
  _leaf->scale = followed.scale;
}

}  // namespace bw
