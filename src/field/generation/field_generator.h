#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "field/generation/field_refill.h"
#include "field/items/base_item.h"
#include "field/matching/move_finder.h"
#include "level_data/item_data_type_helper.h"

namespace bw {

class BoardBackground;
class Tile;
struct BeeInfo;
struct MoleInfo;
struct SeasonLevel;

// Builds the field from a level's data, and makes the items that join it during play. Downloaded levels are
// not trusted: what makes no sense is logged and left out.
class FieldGenerator : public Component {
 public:
  // The level must outlive the generator.
  void GenerateField(const SeasonLevel& level);
  // That level with eight moves and a fixed corner of nine chips for its cells, for trying the field by hand.
  static SeasonLevel GenerateFieldForTest(SeasonLevel level);
  static void WarnLeftOut(ItemDataType kind, ItemCoords coords, std::string_view why);

  FieldRefill& Refill() { return *_refill; }

  // A new item from a template, standing on a cell among the pictures of that layer. It is not put on the
  // board. Riders and other creatures that fly over the main layer raise themselves by their template's
  // order.
  template <class T>
  T& Create(std::string_view templateName, ItemCoords coords, ItemType type,
            ItemLayerType layer = ItemLayerType::Main) {
    T& item = Instantiate<T>(templateName, ParentOf(layer));
    item.Init(coords, ParentOf(layer), type, *_fieldController);
    return item;
  }
  // The same for a tile, from the pool.
  Tile& CreateTile(ItemCoords coords, ItemType type);
  // The same for one entry of a cell. Null when it makes no item.
  BaseItem* BuildItem(ItemDataType kind, const ItemData& cell, ItemCoords coords);
  // The node that holds a layer's items. In each, cell (0, 0) is the origin.
  Node& ParentOf(ItemLayerType layer) const;

  // The move that the level wants hinted first.
  std::optional<CellSwap> GetForcedHintPositions() const;
  bool TileFixedByGameDesigner(ItemCoords coords) const { return !_isRandom[coords]; }
  const std::vector<ItemCoords>& GetSpreadDrops() const { return _spreadDropCoords; }
  const std::vector<ItemCoords>& GetMoleDrops() const { return _moleDropCoords; }
  const SpreadInfo& GetSpreadInfo() const;
  const MoleInfo& GetMoleInfo() const;
  const BeeInfo& GetBeeInfo() const;

 private:
  void Bind(Binder& bind) override;

  void CenterField();
  void BuildCell(ItemCoords coords, ItemType rolledColor);
  bool BuildEntry(ItemDataType kind, const ItemData& cell, ItemCoords coords);
  void BuildChip(const ItemData& cell, ItemCoords coords, ItemType rolledColor);
  void BuildCrop(const ItemData& cell, ItemCoords coords);

  Ref<FieldController> _fieldController;
  Ref<Node> _fieldParent;
  std::array<Ref<Node>, 4> _layerParents;
  Ref<BoardBackground> _background;
  const SeasonLevel* _seasonLevel = nullptr;
  std::optional<FieldRefill> _refill;
  CellGrid<bool> _isRandom;
  std::vector<ItemCoords> _spreadDropCoords;
  std::vector<ItemCoords> _moleDropCoords;
};

}  // namespace bw
