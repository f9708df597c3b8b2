#pragma once

#include "base/geometry.h"

namespace bw {

struct PointerEvent {
  // In world units.
  Vec2 position;
  Vec2 delta;
  bool isDown = false;
};

// For components that take presses. A press goes to the topmost node with a hit area under the pointer and
// from there up to the first node with such a component.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also sent when a drag takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // The press was released where it began.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// For components that take over a press, their own or a descendant's, once it has moved a little.
class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  // Positive notches are away from the player.
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace bw
