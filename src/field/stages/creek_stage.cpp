/*
 * Traces each creek group into a ring of cells at the start, then turns the rings a step per pass.
 * Items that pass through a portal are put under masks for the slide, with a copy shown at the
 * entry. After the moves of a pass the masks and cargo are cleared, which must happen before the
 * next pass builds its own.
 */
#include "field/stages/creek_stage.h"

#include <algorithm>

#include "base/lists.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/node.h"
#include "field/field_controller.h"
#include "field/items/movers/creek.h"
#include "field/items/movers/portal_copy.h"
#include "field/stages/ring_turn.h"

namespace bw {
namespace {

// No ring is longer. A faulty step must not hold the field for hours.
constexpr int MAX_PASSES = FIELD_SIZE * FIELD_SIZE;

}  // namespace

Creek* CreekStage::CreekAt(ItemCoords cell) const {
  return _board.Get<Creek>(cell, ItemLayerType::Back);
}

void CreekStage::Init() {
  std::vector<int> groups;
  for (Creek* creek : _board.All<Creek>(ROW_BY_ROW, ItemLayerType::Back)) {
    // The first creek met in a group serves as its start, and the rest are reached by following
    // the flow.
    if (ListContains(groups, creek->Group())) continue;
    groups.push_back(creek->Group());
    Path path = BuildCreekList(*creek);
    if (path.empty()) continue;
    _creeksList.push_back(std::move(path));
    // The largest step wins: creeks with steps 1 and 3 both turn three times. The clamp lifts zero
    // or a negative step to one.
    _passes = std::max(_passes, std::clamp(creek->Step(), 1, MAX_PASSES));
  }
}

CreekStage::Path CreekStage::BuildCreekList(Creek& start) const {
  Path path;
  Creek* current = &start;
  // Stops at a cell without a creek, at another group, or at a cell already passed, so a bad
  // stream cannot loop for ever.
  while (current && current->Group() == start.Group() && !ListContains(path, current->Coords)) {
    path.push_back(current->Coords);
    if (current->PortalType() == CreekPortalType::In) {
      Creek* exit = FindExit(*current);
      current = exit ? exit : &start;
    } else {
      current = CreekAt(current->Downstream());
    }
  }
  // Coming back to a middle cell is not enough: A, B, C and then B again ends on B, not on the
  // start A, and is refused.
  if (current == &start) return path;
  // A stream that does not close would carry its items off the field or onto another.
  Log::Warning(
      Format("level: creek {0} breaks off at {1} and stands still", start.Group(), path.back().ToString()));
  return {};
}

Creek* CreekStage::FindExit(const Creek& entry) const {
  const auto exits = _board.Where<Creek>(
      ROW_BY_ROW,
      [&entry](Creek& creek) {
        return creek.Group() == entry.Group() && creek.PortalType() == CreekPortalType::Out;
      },
      ItemLayerType::Back);
  for (Creek* exit : exits) {
    // A sole exit serves whatever its portal group; with several, the groups must match.
    if (exits.size() == 1 || exit->PortalGroup() == entry.PortalGroup()) return exit;
  }
  Log::Warning(Format("Portal not found - portal group:{0}, creek group:{1}, creek IN:{2} ",
                      entry.PortalGroup(), entry.Group(), entry.Coords.ToString()));
  return nullptr;
}

Routine CreekStage::CreekLogic() {
  for (int pass = 0; pass < _passes; ++pass) {
    for (const Path& path : _creeksList) RotateCreek(path);
    co_await RunMoves();
    OnRotateCreeksDone();
  }
}

void CreekStage::RotateCreek(const Path& path) {
  for (const auto& [item, from] : TurnRing(_board, path)) {
    // The item already has its new coordinates here, so the cell it came from is looked up by its
    // index in the path.
    const Creek& source = *CreekAt(path[from]);
    Creek& target = *CreekAt(item->Coords);
    target.SetCargo(_board.Main(item->Coords));
    if (source.PortalType() == CreekPortalType::In) Dive(*item, source, target);
    AddMove(*item, item->Coords);
  }
}

void CreekStage::Dive(MovingItem& item, const Creek& entry, Creek& exit) {
  Node& node = item.GetNode();
  Node& layer = *node.Parent();
  const Vec2 exitMouth = BaseItem::GetLocalPosition(exit.GetPortalCoords());
  Node& copy = MaskOf(layer, entry.Coords, node.Order()).AddChild(node.Name() + " copy");
  copy.AddComponent<PortalCopy>().Follow(node, BaseItem::GetLocalPosition(entry.GetPortalCoords()),
                                         exitMouth);

  // The old parent and sibling index are noted before the node moves under the mask, since the way
  // back depends on them.
  _divers.push_back({&node, &layer, node.SiblingIndex()});
  node.SetParent(MaskOf(layer, exit.Coords, node.Order()));
  node.position = exitMouth;
  // The exit's leaf follows the item out of the mouth, so it shows only inside the cell too.
  if (Node* leaf = exit.GetLeaf();
      leaf && std::ranges::none_of(_divers, [leaf](const Diver& diver) { return diver.node == leaf; })) {
    // Recorded once per pass: a second record would take the mask for the leaf's old parent.
    _divers.push_back({leaf, leaf->Parent(), leaf->SiblingIndex()});
    leaf->SetParent(MaskOf(*leaf->Parent(), exit.Coords, leaf->Order()));
  }
}

Node& CreekStage::MaskOf(Node& layer, ItemCoords cell, int order) {
  // Nodes with the same layer, cell and order share one mask.
  for (const PortalMask& known : _masks) {
    if (known.layer == &layer && known.cell == cell && known.order == order) return *known.inside;
  }
  Node& mask = layer.AddChild("Creek mask " + cell.ToString());
  mask.position = BaseItem::GetLocalPosition(cell);
  mask.size = {CELL_SIZE, CELL_SIZE};
  mask.mask = true;
  mask.SetOrder(order);
  Node& inside = mask.AddChild("Inside");
  // Cancels the mask's offset: with the mask at (100, 50) this node stands at (-100, -50), so a
  // child at (120, 50) appears at (120, 50) in the layer.
  inside.position = -mask.position;
  _masks.push_back({&layer, cell, order, &mask, &inside});
  return inside;
}

void CreekStage::OnRotateCreeksDone() {
  // Back in reverse, so that each finds its old place among its siblings again.
  for (auto diver = _divers.rbegin(); diver != _divers.rend(); ++diver) {
    // A node or parent that vanished during the slide is passed over.
    if (!diver->node || !diver->parent) continue;
    diver->node->SetParent(*diver->parent);
    diver->node->SetSiblingIndex(diver->siblingIndex);
  }
  _divers.clear();
  // The masks go after the divers have been taken out, or they would take the nodes inside with
  // them.
  for (const PortalMask& portal : _masks) {
    if (portal.mask) portal.mask->Destroy();
  }
  _masks.clear();
  for (const Path& path : _creeksList) {
    for (const ItemCoords cell : path) CreekAt(cell)->SetCargo(nullptr);
  }
}

}  // namespace bw
