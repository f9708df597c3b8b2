#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

// Moves its child "Content" by drags, with inertia, and by the wheel. The content's size sets the limits,
// unless the view is unrestricted and its owner clamps the content in OnScroll.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Axis { Horizontal, Vertical };

  Node& Content() const { return *_content; }
  // From 0 at the top or left end to 1 at the other.
  float Progress() const;
  void SetProgress(float progress);
  void StopMovement();

  // Raised after the view has moved the content.
  Event<> OnScroll;

  Axis axis = Axis::Vertical;
  bool unrestricted = false;

 private:
  Ref<Node> _content;
};

}  // namespace bw
