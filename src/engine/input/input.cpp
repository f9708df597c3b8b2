/*
 * Turns pointer and key input into calls on the handlers of scene nodes. Pointer movement goes
 * through StepTo, which updates the position, then the drag, then the hover. A press remembers the
 * nearest PointerHandler and the nearest DragHandler at or above the hit node; past DRAG_THRESHOLD
 * the drag takes over and rules out a click.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/node.h"

namespace bw {
namespace {

constexpr float DRAG_THRESHOLD = 24;
// A quick drag is walked in steps well under a cell, so that it enters the neighbour before the cell beyond.
constexpr float DRAG_STEP = 60;

Node* HitBelow(const Node& parent, Vec2 parentSize, Vec2 point) {
  const std::vector<Node*>& children = parent.ChildrenInDrawOrder();
  // Goes from the last drawn child to the first, and into a node's children before the node
  // itself, so the topmost hit wins.
  for (auto next = children.rbegin(); next != children.rend(); ++next) {
    Node& node = **next;
    if (!node.IsActive() || !node.takesInput || node.IsDoomed()) continue;
    if (!node.hitArea && node.Children().empty()) continue;
    const auto inverse = node.LocalTransform(parentSize).Inverse();
    // A transform without an inverse, such as a scale of 0, leaves nothing to hit.
    if (!inverse) continue;
    const Vec2 local = inverse->Apply(point);
    const Vec2 size = node.size + node.stretch * parentSize;
    const bool inside = Rect::Centered(size).Contains(local);
    // A mask cuts off its whole subtree. Without one, children can be hit outside their parent's
    // bounds.
    if (node.mask && !inside) continue;
    if (Node* hit = HitBelow(node, size, local)) return hit;
    if (node.hitArea && inside) return &node;
  }
  return nullptr;
}

// A point outside the window, or none at all, would otherwise be walked to in steps that never arrive.
Vec2 InsideStage(const Node& stage, Vec2 point) {
  const Vec2 half = stage.size / 2;
  const auto inside = [](float value, float edge) {
    // Clamp would return NaN unchanged, and NaN never equals itself, so PointerMove's loop would
    // not end.
    return std::isnan(value) ? 0 : std::clamp(value, -edge, edge);
  };
  return {inside(point.x, half.x), inside(point.y, half.y)};
}

template <class Handler>
Handler* AsLive(Component& component) {
  return component.IsLive() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsLive<Handler>(*component)) return node;
    }
  }
  return nullptr;
}

// The type_identity_t keeps the argument out of deduction, which lets callers pass a braced list.
template <class Handler, class Argument>
void Send(Node* node, void (Handler::*notice)(Argument), std::type_identity_t<Argument> argument) {
  if (!node) return;
  // Components are looked up afresh by index on each round, as a handler may change the list.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    if (auto* handler = AsLive<Handler>(*node->Components()[i]))
      Log::Guard([&] { (handler->*notice)(argument); });
  }
}

}  // namespace

void Input::PointerDown(Vec2 position) {
  position = InsideStage(_stage, position);
  if (_isDown) {
    // The last press's release never came. It ends now, but as no click: that could spend coins unasked.
    Send(std::exchange(_pressed, nullptr).Get(), &PointerHandler::OnPointerUp, {_position});
    PointerUp(_position);
  }
  // Done before _isDown is set, so it updates the hover but cannot drag.
  StepTo(position);
  Node* hit = HitTest(position);
  _isDown = true;
  _pressPosition = position;
  _pressed = NearestWith<PointerHandler>(hit);
  _dragged = NearestWith<DragHandler>(hit);
  OnPress.Raise(hit);
  Send(_pressed.Get(), &PointerHandler::OnPointerDown, {position, {}, true});
}

void Input::PointerMove(Vec2 position) {
  position = InsideStage(_stage, position);
  while (_position != position) StepTo(_isDown ? MoveTowards(_position, position, DRAG_STEP) : position);
}

void Input::PointerUp(Vec2 position) {
  position = InsideStage(_stage, position);
  PointerMove(position);
  if (!std::exchange(_isDown, false)) return;
  const PointerEvent event{position};
  Node* pressed = std::exchange(_pressed, nullptr).Get();
  Node* dragged = std::exchange(_dragged, nullptr).Get();
  const bool wasDragging = std::exchange(_isDragging, false);
  // Decided before OnPointerUp is sent, since that handler may change what lies under the pointer.
  // Receivers are compared, not hit areas, so pressing one child of a button and releasing on
  // another is still a click.
  const bool isClick = pressed && !wasDragging && ReceiverAt(position) == pressed;
  Send(pressed, &PointerHandler::OnPointerUp, event);
  if (isClick) Send(pressed, &PointerHandler::OnPointerClick, event);
  if (wasDragging) Send(dragged, &DragHandler::OnDragEnd, event);
}

void Input::Wheel(float notches) {
  Send(NearestWith<DragHandler>(HitTest(_position)), &DragHandler::OnWheel, notches);
}

void Input::PressKey(std::string_view key) {
  // Recorded before the event, so that its listeners already find the key with WasKeyPressed.
  _keys.emplace_back(key);
  OnKey.Raise(key);
}

void Input::TypeText(std::string_view text) {
  OnText.Raise(text);
}

bool Input::WasKeyPressed(std::string_view key) const {
  return std::ranges::find(_keys, key) != _keys.end();
}

Node* Input::HitTest(Vec2 position) const {
  return HitBelow(_stage, _stage.size, position);
}

Node* Input::ReceiverAt(Vec2 position) const {
  return NearestWith<PointerHandler>(HitTest(position));
}

void Input::StepTo(Vec2 position) {
  // Built before _position is overwritten, because the delta needs the old one.
  const PointerEvent event{position, position - _position, _isDown};
  _position = position;
  if (_isDown && _dragged) UpdateDrag(event);
  UpdateHover(event);
}

void Input::UpdateHover(const PointerEvent& event) {
  Node* receiver = ReceiverAt(event.position);
  // Checked only when the pointer steps, so a node that slides under a resting pointer gets no
  // enter notice until then.
  if (_hovered == receiver) return;
  Send(std::exchange(_hovered, receiver).Get(), &PointerHandler::OnPointerExit, event);
  Send(receiver, &PointerHandler::OnPointerEnter, event);
}

void Input::UpdateDrag(const PointerEvent& event) {
  if (!_isDragging) {
    // Measured from where the press began, not summed along the way.
    if (Distance(_pressPosition, event.position) < DRAG_THRESHOLD) return;
    _isDragging = true;
    // If one node handles both, it keeps the press and gets its OnPointerUp on release.
    if (_pressed != _dragged)
      Send(std::exchange(_pressed, nullptr).Get(), &PointerHandler::OnPointerUp, event);
    Send(_dragged.Get(), &DragHandler::OnDragBegin, event);
  }
  Send(_dragged.Get(), &DragHandler::OnDrag, event);
}

}  // namespace bw
