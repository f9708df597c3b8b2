#pragma once

#include "engine/scene/component.h"
#include "field/item_coords.h"
#include "field/items/capabilities.h"
#include "level_data/item_type.h"

namespace bw {

class CoveredItem;
class FieldController;
class Image;
class MovingItem;
class SelectableItem;
class Tile;
class TilesDestroyer;

// Anything that lies on the field. Its template may have a child "Body", which jumps and squashes, and in
// that an image "Sprite".
class BaseItem : public Component {
 public:
  static constexpr Vec2 GetLocalPosition(ItemCoords coords) {
    return {static_cast<float>(coords.I) * CELL_SIZE, static_cast<float>(-coords.J) * CELL_SIZE};
  }

  void Init(ItemCoords coords, Node& parent, ItemType type, FieldController& fieldController);
  void InitAtPosition(ItemCoords coords, Vec2 localPos, Node& parent, ItemType type,
                      FieldController& fieldController);
  virtual void RefreshGraphics() {}

  // Every hit must end in exactly one report to the destroyer, or the field stays locked: either
  // OnSingleTileDamaged or ReportAfter. By default the item reports at once and stays.
  virtual void Damage(TilesDestroyer& destroyer);
  virtual void DamageAsCenter(TilesDestroyer& destroyer);
  virtual void DamageAsNearItem(TilesDestroyer& destroyer);
  // The pause asked for with TilesDestroyer::ReportAfter is over, and the report is about to be made.
  virtual void OnHitPlayed() {}
  // Whether a hit on this item also reaches what lies below it.
  virtual bool IsCanDamageBackField() const { return true; }
  virtual bool IsCanDamageSubstrateField() const { return true; }

  // Cheap casts for the classes that the rules ask for all the time; null when the item is something else.
  virtual MovingItem* AsMoving() { return nullptr; }
  virtual SelectableItem* AsSelectable() { return nullptr; }
  virtual CoveredItem* AsCovered() { return nullptr; }
  virtual Tile* AsTile() { return nullptr; }
  virtual ISpreadable* AsSpreadable() { return nullptr; }
  virtual INetInteractable* AsNetInteractable() { return nullptr; }
  virtual IBeeAvailable* AsBeeAvailable() { return nullptr; }
  virtual ILocustAvailable* AsLocustAvailable() { return nullptr; }

  ItemCoords Coords;
  ItemType Type = ItemType::Hole;
  Ref<FieldController> MyFieldController;

 protected:
  // An override must call this one too.
  void Bind(Binder& bind) override;

  Ref<Node> MainGraphicsTransform;
  Ref<Image> MainSprite;
};

}  // namespace bw
