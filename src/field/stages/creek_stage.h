#pragma once

#include "field/stages/field_stage.h"

namespace bw {

class Creek;
class Node;

// Every creek carries its items on along the stream. All turn as often as the fastest of them asks.
class CreekStage final : public FieldStage {
 public:
  using FieldStage::FieldStage;

  void Init() override;
  Routine CreekLogic();

 private:
  // The cells of one creek, in the order of the flow.
  using Path = std::vector<ItemCoords>;

  Creek* CreekAt(ItemCoords cell) const;
  // Empty when the creek is no closed ring.
  Path BuildCreekList(Creek& start) const;
  Creek* FindExit(const Creek& entry) const;
  void RotateCreek(const Path& path);
  // A masked copy slides into the entry while the item comes out of the exit's mouth, seen only inside the
  // exit's cell.
  void Dive(MovingItem& item, const Creek& entry, Creek& exit);
  // What is put inside shows only within the cell, and keeps the layer's own coordinates.
  Node& MaskOf(Node& layer, ItemCoords cell, int order);
  // Lets out what dived, at its old place among its siblings, and takes the copies away.
  void OnRotateCreeksDone();

  // A portal cell's view of one layer.
  struct PortalMask {
    Ref<Node> layer;
    ItemCoords cell;
    int order;
    Ref<Node> mask;
    Ref<Node> inside;
  };
  struct Diver {
    Ref<Node> node;
    Ref<Node> parent;
    int siblingIndex;
  };

  std::vector<Path> _creeksList;
  int _passes = 0;
  std::vector<PortalMask> _masks;
  std::vector<Diver> _divers;
};

}  // namespace bw
