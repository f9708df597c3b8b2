#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace bw {

// Moves its child "Content" by drags, with inertia, and by the wheel. The content's size sets the limits,
// unless the view is unrestricted and its owner clamps the content in OnScroll. An optional child "Thumb"
// runs along the view as a scroll bar.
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
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPrepareDraw() override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  // The offset is how far the content has been scrolled from its start; these are all along the axis.
  Vec2 Forward() const;
  float Length(Vec2 size) const;
  float Range() const;
  float Offset() const;
  float Overshoot() const;
  void SetOffset(float offset);
  void Move(float distance);
  void FollowContentSize();
  void Coast(float seconds);

  Ref<Node> _content;
  Ref<Node> _thumb;
  // By how much the content was longer than the view when it was last looked at.
  std::optional<float> _excess;
  float _velocity = 0;
  float _draggedThisFrame = 0;
  float _wheelDistance = 0;
  bool _isDragging = false;
};

}  // namespace bw
