/*
 * Gives items their common start and their default answer to a hit. Init derives the position from
 * the cell, while InitAtPosition lets a caller start the item elsewhere, with Coords still naming
 * its cell.
 */
#include "field/items/base_item.h"

#include "engine/scene/binder.h"
#include "engine/widgets/image.h"
#include "field/field_controller.h"

namespace bw {

void BaseItem::Bind(Binder& bind) {
  bind.OptionalChild(MainGraphicsTransform, "Body");
  bind.OptionalChild(MainSprite, "Sprite");
}

void BaseItem::Init(ItemCoords coords, Node& parent, ItemType type, FieldController& fieldController) {
  InitAtPosition(coords, GetLocalPosition(coords), parent, type, fieldController);
}

void BaseItem::InitAtPosition(ItemCoords coords, Vec2 localPos, Node& parent, ItemType type,
                              FieldController& fieldController) {
  Node& node = GetNode();
  if (node.Parent() != &parent) node.SetParent(parent);
  node.position = localPos;
  node.SetScale(1);
  Coords = coords;
  Type = type;
  MyFieldController = &fieldController;
  // Comes last because overrides read the fields set above: BottomItem picks its picture by Type.
  RefreshGraphics();
}

void BaseItem::Damage(TilesDestroyer& destroyer) {
  destroyer.OnSingleTileDamaged(*this, false);
}

void BaseItem::DamageAsCenter(TilesDestroyer& destroyer) {
  destroyer.OnSingleTileDamaged(*this, false);
}

void BaseItem::DamageAsNearItem(TilesDestroyer& destroyer) {
  destroyer.OnSingleTileDamaged(*this, false);
}

}  // namespace bw
