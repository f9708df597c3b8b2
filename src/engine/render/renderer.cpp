#include "engine/render/renderer.h"

#include "base/log.h"
#include "engine/render/canvas.h"
#include "engine/render/visual.h"
#include "engine/scene/node.h"

namespace bw {

const DrawList& Renderer::Build(Node& stage, Vec2 windowPixels) {
  _frame.Clear();
  DrawChildren(stage, Canvas(_frame, stage.size, windowPixels));
  // A software backend pays for every change of picture, far more than for the pixels.
  JoinBatches(_frame);
  return _frame;
}

void Renderer::DrawChildren(const Node& parent, const Canvas& canvas) {
  // By index, since a child that prepares itself may add or reorder its siblings.
  for (std::size_t i = 0; i < parent.Children().size(); ++i) {
    Node& child = *parent.ChildrenInDrawOrder()[i];
    if (child.IsActive()) DrawNode(child, canvas);
  }
}

void Renderer::DrawNode(Node& node, const Canvas& parent) {
  node.PrepareDraw();
  Canvas canvas =
      parent.ForChild(node, node.LocalTransform(parent.Size()), node.size + node.stretch * parent.Size());
  if (canvas.IsHidden() || !node.IsActive()) return;

  _visuals.clear();
  for (const auto& component : node.Components()) {
    auto* visual = dynamic_cast<Visual*>(component.get());
    if (visual && visual->IsEnabled()) _visuals.push_back(visual);
  }
  Log::Guard([&] {
    for (Visual* visual : _visuals) visual->Restyle(canvas);
    for (Visual* visual : _visuals) visual->Draw(canvas);
  });

  if (node.mask) canvas.ClipToNode();
  if (!canvas.IsHidden()) DrawChildren(node, canvas);
}

}  // namespace bw
