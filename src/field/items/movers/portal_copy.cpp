#include "field/items/movers/portal_copy.h"

#include <algorithm>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace bw {
namespace {

// The renderer's walk, on a canvas that is not the node's own.
void DrawLook(const Node& node, Canvas canvas) {
  std::vector<Visual*> visuals;
  for (const auto& component : node.Components()) {
    auto* visual = dynamic_cast<Visual*>(component.get());
    if (visual && visual->IsEnabled()) visuals.push_back(visual);
  }
  for (Visual* visual : visuals) visual->Restyle(canvas);
  for (Visual* visual : visuals) visual->Draw(canvas);
  if (node.mask) canvas.ClipToNode();
  if (canvas.IsHidden()) return;
  for (const Node* child : node.ChildrenInDrawOrder()) {
    if (!child->IsActive()) continue;
    const Canvas below = canvas.ForChild(*child, child->LocalTransform(canvas.Size()),
                                         child->size + child->stretch * canvas.Size());
    if (!below.IsHidden()) DrawLook(*child, below);
  }
}

}  // namespace

void PortalCopy::Follow(Node& item, Vec2 mouth, Vec2 exitMouth) {
  _item = &item;
  _start = item.position;
  _mouth = mouth;
  _exitMouth = exitMouth;
  Node& self = GetNode();
  self.position = _start;
  self.size = item.ResolvedSize();
  self.scale = item.scale;
  self.rotation = item.rotation;
  self.pivot = item.pivot;
  self.alpha = item.alpha;
}

void PortalCopy::OnPrepareDraw() {
  if (!_item) return;
  // The item and its copy each travel a cell, the one out of a portal as far as the other has gone in.
  const float way = Distance(_start, _mouth);
  const float gone = way > 0 ? std::min(Distance(_exitMouth, _item->position) / way, 1.0f) : 1.0f;
  GetNode().position = Lerp(_start, _mouth, gone);
}

void PortalCopy::Draw(Canvas& canvas) {
  if (_item) DrawLook(*_item, canvas);
}

}  // namespace bw
